/*
 * Checks how ZorInjectAttribute fills the injection points that services declare. Each service
 * names its fields in DeclareInjections; Inject matches them against the camera, the other
 * services and the fields of a settings record, then calls HandleDependenciesInjected in the order
 * of the service list. The services write to a shared journal, which shows that filling is
 * complete before the first notification. Points that match nothing keep the value they had.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/Injections.h"
#include "framework/core/ZorInjectAttribute.h"

namespace zor::core {
namespace {

struct UnitSettings {
  int speed = 3;
};
struct CurrencySettings {
  int start = 0;
};
struct BaseSettings {
  virtual ~BaseSettings() = default;
};
struct DerivedSettings : BaseSettings {};
struct PowerUpSettings {};
struct LevelSave {};

// The order services are told that injection is done, with what they saw at that moment.
using Journal = std::vector<std::string>;

// Lets a point ask for an interface, so that both Units objects fit it and the order of the list
// has to decide.
class IUnits : public IZorService {};

class Input : public IZorService {
 public:
  explicit Input(Journal& journal) : _journal(journal) {}
  void HandleDependenciesInjected() override { _journal.push_back("input"); }

 private:
  Journal& _journal;
};

class Units : public IUnits {
 public:
  Units(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  void DeclareInjections(Injections& in) override {
    in.Field("_mainCamera", _mainCamera);
    in.Field("_settings", _settings);
  }
  void HandleDependenciesInjected() override { _journal.push_back(_name); }

  engine::Camera* _mainCamera = nullptr;
  const UnitSettings* _settings = nullptr;

 private:
  Journal& _journal;
  std::string _name;
};

class Level;

class Currency : public IZorService {
 public:
  explicit Currency(Journal& journal) : _journal(journal) {}
  void DeclareInjections(Injections& in) override {
    in.Field("_unitService", _unitService);
    in.Field("_levelService", _levelService);
    in.Field("_settings", _settings);
  }
  // Defined after Level, because the body reads a member of Level, which is only declared at this
  // point.
  void HandleDependenciesInjected() override;

  IUnits* _unitService = nullptr;
  Level* _levelService = nullptr;
  const CurrencySettings* _settings = nullptr;

 private:
  Journal& _journal;
};

class Level : public IZorService {
 public:
  explicit Level(Journal& journal) : _journal(journal) {}
  void DeclareInjections(Injections& in) override {
    in.Field("_mainCamera", _mainCamera);
    in.Field("_unitService", _unitService);
    in.Field("_saveData", _saveData);
    in.Field("_camera", _camera);
    in.Field("_settings", _settings);
  }
  void HandleDependenciesInjected() override { _journal.push_back("level"); }

  engine::Camera* _mainCamera = nullptr;
  IUnits* _unitService = nullptr;
  // This and the next two members start out non-null, so that a test can tell a point that was
  // left alone from one that was assigned null.
  LevelSave* _saveData = &_constructorSave;
  engine::Camera* _camera = Sentinel();
  const BaseSettings* _settings = &_constructorSettings;

  // Gives a recognisable address that is not a real camera. It may only be compared, never
  // dereferenced.
  static engine::Camera* Sentinel() {
    static int place;
    return reinterpret_cast<engine::Camera*>(&place);
  }
  LevelSave _constructorSave;
  BaseSettings _constructorSettings;

 private:
  Journal& _journal;
};

void Currency::HandleDependenciesInjected() {
  // Every point of every service is filled, but only earlier services have been told.
  _journal.push_back(std::string("currency sees level unit service ") +
                     (_levelService && _levelService->_unitService ? "set" : "empty") +
                     ", journal " + std::to_string(_journal.size()));
}

// Declares its settings as a plain value, a unique_ptr, raw pointers and a shared_ptr, so that
// matching is exercised over different ways of holding a record.
class Config : public ISettingsRecord {
 public:
  void DeclareFields(SettingsFields& f) const override {
    f.Field("_targetFrameRate", _targetFrameRate);
    f.Field("_unitSettings", _unitSettings);
    f.Field("_firstCurrency", _firstCurrency);
    f.Field("_secondCurrency", _secondCurrency);
    f.Field("_derived", _derived);
    f.Field("_powerUps", _powerUps);
  }

  int _targetFrameRate = 60;
  std::unique_ptr<UnitSettings> _unitSettings = std::make_unique<UnitSettings>();
  // Two fields of one type, in this order, show that the first declared one is used even when it
  // is null.
  CurrencySettings* _firstCurrency = nullptr;
  CurrencySettings* _secondCurrency = nullptr;
  std::shared_ptr<DerivedSettings> _derived = std::make_shared<DerivedSettings>();
  PowerUpSettings _powerUps;
};

class ZorInjectAttributeTest : public testing::Test {
 protected:
  // Stands for a camera by address alone. Injection only passes the pointer on, so the tests may
  // compare it but must not use it as an object.
  engine::Camera* Camera() { return reinterpret_cast<engine::Camera*>(&cameraPlace); }

  int cameraPlace = 0;
  Journal journal;
  // Each service keeps a reference to journal, which therefore has to be declared before them.
  Input input{journal};
  Units units{journal, "units"};
  Units otherUnits{journal, "other units"};
  Currency currency{journal};
  Level level{journal};
  Config config;
  CurrencySettings first, second;
};

TEST_F(ZorInjectAttributeTest, FillsEveryPointThenNotifiesInArrayOrder) {
  config._firstCurrency = &first;
  config._secondCurrency = &second;
  // The order carries the test: units stands before otherUnits, so it wins the IUnits point, while
  // level stands after currency and must still be found.
  std::vector<IZorService*> services{&input, &units, &currency, &otherUnits, &level};
  ZorInjectAttribute::Inject(services, Camera(), config);

  EXPECT_EQ(units._mainCamera, Camera());
  EXPECT_EQ(units._settings, config._unitSettings.get());
  EXPECT_EQ(otherUnits._settings, config._unitSettings.get());
  EXPECT_EQ(currency._unitService, &units) << "the earlier of two fitting services";
  EXPECT_EQ(currency._levelService, &level) << "a later service is found too";
  EXPECT_EQ(currency._settings, &first) << "the first field of the type";
  EXPECT_EQ(level._mainCamera, Camera());
  // Currency is third in line, so it sees two entries, "input" and "units". Level's own unit
  // service is already set then, although level is notified last.
  EXPECT_EQ(journal, (Journal{"input", "units", "currency sees level unit service set, journal 2",
                              "other units", "level"}));
}

TEST_F(ZorInjectAttributeTest, PointsThatFitNothingKeepTheirValues) {
  // With level alone no IUnits service is available, and _derived in the settings is the nearest
  // thing to BaseSettings. Settings are matched by exact type, so it is not used.
  std::vector<IZorService*> services{&level};
  ZorInjectAttribute::Inject(services, Camera(), config);

  EXPECT_EQ(level._saveData, &level._constructorSave) << "no service is a save record";
  EXPECT_EQ(level._unitService, nullptr);
  EXPECT_EQ(level._camera, Level::Sentinel()) << "only the name _mainCamera gets the camera";
  EXPECT_EQ(level._settings, &level._constructorSettings)
      << "a derived settings record does not fit a base settings point";
}

TEST_F(ZorInjectAttributeTest, EmptyCameraAndEmptySettingsEntryAreAssignedAsEmpty) {
  // Both fields start with a value, so ending up null shows that an empty match is written and not
  // skipped.
  units._mainCamera = Camera();
  currency._settings = &first;
  config._secondCurrency = &second;  // the first field of the type is empty and wins
  std::vector<IZorService*> services{&units, &currency};
  ZorInjectAttribute::Inject(services, nullptr, config);

  EXPECT_EQ(units._mainCamera, nullptr);
  EXPECT_EQ(currency._settings, nullptr);
}

TEST_F(ZorInjectAttributeTest, SettingsAreReadWhenInjecting) {
  std::vector<IZorService*> services{&units};
  auto replacement = std::make_unique<UnitSettings>();
  const UnitSettings* expected = replacement.get();
  // The record is replaced after the services were built. Injection must hand out the new pointer,
  // since the old record is destroyed by this assignment.
  config._unitSettings = std::move(replacement);
  ZorInjectAttribute::Inject(services, nullptr, config);
  EXPECT_EQ(units._settings, expected);
}

TEST(InjectionsTest, MainCameraPointOfAnotherTypeIsRefusedWhenDeclared) {
  Injections in;
  IUnits* wrong = nullptr;
  // The name _mainCamera is tied to the camera type, and the mismatch is reported by Field itself,
  // before any injection takes place.
  EXPECT_THROW(in.Field("_mainCamera", wrong), std::logic_error);
}

}  // namespace
}  // namespace zor::core
