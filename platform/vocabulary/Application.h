#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Published.h"

class TForm;

// The application object: creates the windows and runs the message loop.
class TApplication {
 public:
  TApplication();
  ~TApplication();

  // Opens the display; without one, says so in one line and exits with 1.
  void Initialize();

  // Creates a window from its class and its layout file (a resource of the
  // program, such as "Unit1.layout") into its reference. The first window
  // created is the main window, made at once; the window system may make
  // the others later, but before a handler runs, their references null
  // until then. A fault in a layout stops the program.
  template <class Form>
  void CreateForm(Form*& reference, const std::string& layout) {
    Create({layout, [&reference] { return reference = new Form; }, [&reference] { reference = nullptr; },
            &Published<Form>()});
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

  // A window to make: its layout, how to make it into its reference, how
  // to clear that reference again, and what its class publishes.
  struct Recipe {
    std::string layout;
    std::function<TForm*()> make;
    std::function<void()> forget;
    const PublishedClass* published;
  };

 private:
  void Create(Recipe recipe);
  // The window system's own.
  struct State;
  std::unique_ptr<State> state_;
};

extern TApplication* const Application;
