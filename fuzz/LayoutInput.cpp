#include "LayoutInput.h"

#include <functional>
#include <map>
#include <memory>

#include "FormLoader.h"
#include "Layout.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

namespace {

template <class Form>
std::unique_ptr<TForm> Make() {
  return std::make_unique<Form>();
}

// The window classes, by the class name a layout's top object names.
const std::map<std::string_view, std::function<std::unique_ptr<TForm>()>> Windows{
    {"TForm1", Make<TForm1>},   {"TForm2", Make<TForm2>},   {"TForm3", Make<TForm3>},   {"TForm4", Make<TForm4>},
    {"TForm5", Make<TForm5>},   {"TForm6", Make<TForm6>},   {"TForm7", Make<TForm7>},   {"TForm8", Make<TForm8>},
    {"TForm9", Make<TForm9>},   {"TForm10", Make<TForm10>}, {"TForm11", Make<TForm11>}, {"TForm12", Make<TForm12>},
    {"TForm13", Make<TForm13>}};

}  // namespace

void LayOutWindowOf(std::string_view text, const std::string& file) {
  const layout::Object top = layout::Parse(text, file);
  const auto window = Windows.find(top.className);
  // Any other class is refused by each window; TForm1's is tried.
  const std::unique_ptr<TForm> form = window == Windows.end() ? Make<TForm1>() : window->second();
  LoadLayout(*form, text, file, [](const std::function<void()>& handler) { handler(); });
}
