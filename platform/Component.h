#pragma once
// Objects that the application creates in a given order and destroys in reverse.

namespace platform {

class Application;

class Component {
 public:
  explicit Component(Application& app) : app_(app) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Application& app() const { return app_; }

 protected:
  friend class Application;
  // The creation and destruction handlers; their errors go to the error report.
  virtual void DoCreate() {}
  virtual void DoDestroy() {}

 private:
  Application& app_;
};

// A container of non-visual components, created like a window but never shown.
class DataModule : public Component {
 public:
  using Component::Component;

 protected:
  void DoCreate() override { DataModuleCreate(); }
  void DoDestroy() override { DataModuleDestroy(); }
  virtual void DataModuleCreate() {}
  virtual void DataModuleDestroy() {}
};

}  // namespace platform
