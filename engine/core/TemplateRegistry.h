#pragma once
// Named object templates: C++ factories that build an object (and its children) on request.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class GameObject;
class Transform;
class World;

class TemplateRegistry {
 public:
  using Factory = std::function<GameObject&(World&, Transform* parent)>;

  // A second factory under the same name replaces the first (and says so in the log).
  void add(std::string name, Factory factory);
  bool has(std::string_view name) const;
  const Factory* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace sc
