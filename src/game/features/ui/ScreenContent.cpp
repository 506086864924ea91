/*
 * Registers the content types behind the match screens, effects, hints and tooltips: first the
 * settings records, then the view components. The two halves meet when a screen such as
 * matchmaking is created: its record supplies the template, and InstantiateView looks for the
 * view's component on that template's root. HUDUIView and HUDUIViewSettings are not in these
 * lists.
 */
#include "game/features/ui/ScreenContent.h"

#include "engine/content/Content.h"
#include "game/features/ui/DefeatUIView.h"
#include "game/features/ui/FightBalanceUIView.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/FightUIViewSettings.h"
#include "game/features/ui/FightUserUIView.h"
#include "game/features/ui/FightUserUIViewSettings.h"
#include "game/features/ui/MatchmakingUIView.h"
#include "game/features/ui/MatchmakingUIViewSettings.h"
#include "game/features/ui/MatchmakingUserUIView.h"
#include "game/features/ui/SurrenderUIView.h"
#include "game/features/ui/TransitionTextUIView.h"
#include "game/features/ui/VictoryUIView.h"
#include "game/features/ui/effects/AddedUnitTextUIView.h"
#include "game/features/ui/effects/CantAffordEffectUIView.h"
#include "game/features/ui/effects/ClassChangeUIView.h"
#include "game/features/ui/effects/DamageAddedUIView.h"
#include "game/features/ui/effects/DamageTakenTextUIView.h"
#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIView.h"
#include "game/features/ui/effects/HealthAddedUIView.h"
#include "game/features/ui/hints/HintUIView.h"
#include "game/features/ui/leaderboard/LeaderboardUIView.h"
#include "game/features/ui/leaderboard/LeaderboardUserUIView.h"
#include "game/features/ui/tooltips/TooltipUIView.h"

namespace zor::ui {

void RegisterScreenContent(engine::Content& content) {
  content.RegisterRecord<FightUIViewSettings>();
  // Names no template of its own: FightUIViewSettings points to it, and it holds only colours and
  // thresholds.
  content.RegisterRecord<FightUserUIViewSettings>();
  content.RegisterRecord<MatchmakingUIViewSettings>();
  // The effect settings from here on come in through the headers of their views, so they have no
  // include of their own above.
  content.RegisterRecord<AddedUnitTextUIViewSettings>();
  content.RegisterRecord<CantAffordEffectUIViewSettings>();
  content.RegisterRecord<ClassChangeUIViewSettings>();
  content.RegisterRecord<DamageTakenTextUIViewSettings>();
  content.RegisterRecord<EconomyBuildingTokensAddedEffectUIViewSettings>();
  content.RegisterRecord<HealthAddedUIViewSettings>();
  content.RegisterRecord<DamageAddedUIViewSettings>();

  engine::ComponentRegistry& components = content.Components();
  // Each name is a separate literal, so it does not follow when its class is renamed.
  components.Register<FightUIView>("FightUIView");
  components.Register<FightUserUIView>("FightUserUIView");
  components.Register<FightBalanceUIView>("FightBalanceUIView");
  components.Register<SurrenderUIView>("SurrenderUIView");
  components.Register<TransitionTextUIView>("TransitionTextUIView");
  components.Register<MatchmakingUIView>("MatchmakingUIView");
  // Has no settings record here: MatchmakingUIView reaches its two panels through Ref fields and
  // fills them from a User.
  components.Register<MatchmakingUserUIView>("MatchmakingUserUIView");
  components.Register<LeaderboardUIView>("LeaderboardUIView");
  components.Register<LeaderboardUserUIView>("LeaderboardUserUIView");
  // The victory and defeat screens are registered, but the base they share, ResultUIView, is not.
  components.Register<VictoryUIView>("VictoryUIView");
  components.Register<DefeatUIView>("DefeatUIView");
  components.Register<AddedUnitTextUIView>("AddedUnitTextUIView");
  components.Register<CantAffordEffectUIView>("CantAffordEffectUIView");
  components.Register<ClassChangeUIView>("ClassChangeUIView");
  components.Register<DamageTakenTextUIView>("DamageTakenTextUIView");
  components.Register<EconomyBuildingTokensAddedEffectUIView>(
      "EconomyBuildingTokensAddedEffectUIView");
  components.Register<HealthAddedUIView>("HealthAddedUIView");
  components.Register<DamageAddedUIView>("DamageAddedUIView");
  components.Register<HintUIView>("HintUIView");
  components.Register<TooltipUIView>("TooltipUIView");
}

}  // namespace zor::ui
