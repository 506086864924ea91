#pragma once

namespace zor::core {

class Injections;

// Every service of the game. Services never receive each other through constructors: they
// list their injection points in DeclareInjections, and ZorInjectAttribute::Inject fills them.
class IZorService {
 public:
  virtual ~IZorService() = default;

  // Called once, after every injection point of every service has been filled.
  virtual void HandleDependenciesInjected() = 0;

  // Lists the service's injection points in declaration order; a service without any keeps
  // this empty default.
  virtual void DeclareInjections(Injections& injections) { (void)injections; }
};

}  // namespace zor::core
