#include "LayoutInput.h"

#include <functional>
#include <map>
#include <memory>

#include "FormLoader.h"
#include "Layout.h"
#include "WindowList.h"

namespace {

template <class Form>
std::unique_ptr<TForm> Make() {
  return std::make_unique<Form>();
}

// The window classes, by the class name a layout's top object names.
#define WINDOW_CLASS(Class, reference, layout) {#Class, Make<Class>},
const std::map<std::string_view, std::function<std::unique_ptr<TForm>()>> Windows{EACH_WINDOW(WINDOW_CLASS)};
#undef WINDOW_CLASS

}  // namespace

void LayOutWindowOf(std::string_view text, const std::string& file) {
  const layout::Object top = layout::Parse(text, file);
  const auto window = Windows.find(top.className);
  // Any other class is refused by each window; TForm1's is tried.
  const std::unique_ptr<TForm> form = window == Windows.end() ? Make<TForm1>() : window->second();
  LoadLayout(*form, text, file, [](const std::function<void()>& handler) { handler(); });
}
