#pragma once
// The live worker tasks of the schools that compute on a worker thread, woken once per frame. The
// manager sits on a hidden object "FishFlockThreadManager" that outlives scene loads; every scene
// unload stops all tasks.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/threads/MonitorLock.h"
#include "engine/threads/ThreadPool.h"
#include "flock/ThreadProcess.h"

#include <functional>
#include <memory>
#include <vector>

namespace sc {
class World;
}

namespace FishFlock {

class ThreadManager : public sc::Behaviour {
 public:
  static constexpr const char* kObjectName = "FishFlockThreadManager";

  static inline sc::Ref<sc::GameObject> instance;
  static inline sc::Ref<ThreadManager> singleton;

  // Makes sure the manager exists (in `world`, else the bound runtime's world), starts the task
  // and lists it.
  static std::shared_ptr<ThreadProcess> DoTask(std::function<void()> callback, sc::World* world = nullptr);
  // Stops the task (its current work item finishes) and unlists it.
  static void EndTask(const std::shared_ptr<ThreadProcess>& process);
  // The pool the tasks run on: as many workers as processors.
  static sc::ThreadPool& Pool();

  // Stops and unlists every task.
  void Reset();
  std::size_t processCount();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  sc::MonitorLock processesLock_;
  std::vector<std::shared_ptr<ThreadProcess>> processes;
};

}  // namespace FishFlock
