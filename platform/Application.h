#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class TForm;

// The application object: creates the windows and runs the message loop.
class TApplication {
 public:
  TApplication();

  // Opens the display; without one, says so in one line and exits with 1.
  void Initialize();

  // Creates a window from its class and its layout file (a resource of the
  // program, such as "Unit1.layout") into its reference. The first window
  // created is the main window. A fault in the layout stops the program.
  template <class Form>
  void CreateForm(Form*& reference, const std::string& layout) {
    auto* form = new Form;
    reference = form;
    Adopt(form, [&reference] { reference = nullptr; }, layout);
  }

  // Shows the main window and handles input until the application is told
  // to end; then destroys the windows. Returns the exit status.
  int Run();

  // Tells the message loop to stop once the running handler has returned.
  void Terminate();

  TForm* MainForm() const;

  // Runs a handler; an exception that escapes it is shown in the standard
  // error box and the program goes on.
  void Dispatch(const std::function<void()>& handler);

 private:
  void Adopt(TForm* form, std::function<void()> forget, const std::string& layout);
  void DestroyForms();

  // Lives until the process ends: Qt's own statics must outlive it.
  QApplication* qt_ = nullptr;
  struct Window {
    std::unique_ptr<TForm> form;
    std::function<void()> forget;
  };
  std::vector<Window> windows_;
  bool terminated_ = false;
};

extern TApplication* const Application;
