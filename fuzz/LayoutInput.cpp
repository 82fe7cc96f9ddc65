#include "LayoutInput.h"

#include <functional>
#include <map>
#include <memory>

#include "FormLoader.h"
#include "Layout.h"
#include "WindowList.h"

namespace {

// A window of a class, and what the class publishes.
struct WindowClass {
  std::function<std::unique_ptr<TForm>()> make;
  const PublishedClass& published;
};

template <class Form>
WindowClass Of() {
  return {[] { return std::make_unique<Form>(); }, Published<Form>()};
}

// The window classes, by the class name a layout's top object names.
#define WINDOW_CLASS(Class, reference, layout) {#Class, Of<Class>()},
const std::map<std::string_view, WindowClass> Windows{EACH_WINDOW(WINDOW_CLASS)};
#undef WINDOW_CLASS

}  // namespace

void LayOutWindowOf(std::string_view text, const std::string& file) {
  const layout::Object top = layout::Parse(text, file);
  const auto window = Windows.find(top.className);
  // Any other class is refused by each window; TForm1's is tried.
  const WindowClass& windowClass = window == Windows.end() ? Windows.at("TForm1") : window->second;
  const std::unique_ptr<TForm> form = windowClass.make();
  LoadLayout(*form, windowClass.published, text, file, [](const std::function<void()>& handler) { handler(); });
}
