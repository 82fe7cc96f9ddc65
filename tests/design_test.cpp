// A window as its layout designs it and the rules that bind it to its
// window class by name, with no window system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Layout.h"
#include "Window.h"

namespace {

using design::ControlKind;
using design::Font;
using design::Frame;

// A window class as a window system's side offers it, its members in
// another order than the layout's.
const design::WindowClass Quiz{"TQuiz",
                               {{"Button1", "TButton*"},
                                {"Button2", "TButton*"},
                                {"Edit1", "TEdit*"},
                                {"Image1", "TImage*"},
                                {"Label1", "TLabel*"}},
                               {{"Reset", {}}, {"Button1Click", {"TObject*"}}, {"Button2Click", {"TObject*"}},
                                {"Button3Click", {"int"}}}};

const std::string Layout = R"(object Quiz: TQuiz
  Left = 10
  Top = 20
  Width = 696
  Height = 480
  Caption = 'Kvíz'
  Color = clMenuHighlight
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    Picture = 'q01.jpg'
  end
  object Label1: TLabel
    Left = 8
    Top = 210
    Width = 40
    Height = 17
    Caption = 'Mi ez?'
    Font.Charset = EASTEUROPE_CHARSET
    Font.Color = clSilver
    Font.Height = -16
    Font.Name = 'Bookman Old Style'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
  end
  object Edit1: TEdit
    Left = 60
    Top = 230
    Width = 121
    Height = 21
    Text = ''
  end
  object Button2: TButton
    Left = 200
    Top = 260
    Width = 75
    Height = 25
    Caption = 'Tovább'
    TabOrder = 1
    Visible = False
    OnClick = Button2Click
  end
  object Button1: TButton
    Left = 100
    Top = 260
    Width = 75
    Height = 25
    Caption = 'Kész'
    TabOrder = 0
    OnClick = Button1Click
  end
end
)";

// The layout with its first `replace` standing as `with`.
std::string Changed(const std::string& replace, const std::string& with) {
  // Works on a copy, so the shared layout stays as it is for the other tests. Only the first match
  // is replaced, and the leading spaces in the tables help choose it: four spaces before a
  // property mean one of a control. An empty search matches at position 0 and, replaced by
  // nothing, leaves the layout unchanged.
  std::string text = Layout;
  const auto at = text.find(replace);
  // Without this a mistyped search would leave the layout intact, and a test could pass without
  // having changed anything.
  if (at == std::string::npos) throw std::invalid_argument("not in the layout: " + replace);
  return text.replace(at, replace.size(), with);
}

// Runs both steps, parsing and binding to the window class. Each is given the file name, which the
// fault tests expect at the front of the message.
design::Window Described(const std::string& text) {
  return design::Describe(layout::Parse(text, "Quiz.layout"), "Quiz.layout", Quiz);
}

TEST(Design, HoldsTheWindowAsDesigned) {
  const design::Window window = Described(Layout);
  EXPECT_EQ(window.className, "TQuiz");
  EXPECT_EQ(window.name, "Quiz");
  EXPECT_EQ(window.frame, (Frame{10, 20, 696, 480}));
  EXPECT_EQ(window.caption, "Kvíz");
  EXPECT_EQ(window.color, "clMenuHighlight");
  // A Font.Height of -11 is held as a size of 11. The flags are bold and italic, then underline
  // and strike-out, all off for an empty style set.
  EXPECT_EQ(window.font, (Font{"MS Sans Serif", 11, false, false, false, false, "clWindowText"}));
}

TEST(Design, HoldsTheControlsInTheLayoutsOrder) {
  const design::Window window = Described(Layout);
  const auto& controls = window.controls;
  // An ASSERT, as the loop and the indexing below would run past the end if the count were wrong.
  ASSERT_EQ(controls.size(), 5u);
  const std::vector<std::pair<ControlKind, std::string>> expected{{ControlKind::Image, "Image1"},
                                                                  {ControlKind::Label, "Label1"},
                                                                  {ControlKind::Edit, "Edit1"},
                                                                  {ControlKind::Button, "Button2"},
                                                                  {ControlKind::Button, "Button1"}};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i].kind, expected[i].first) << i;
    EXPECT_EQ(controls[i].name, expected[i].second) << i;
    // The member is an index into the class's own list, not the layout's: Image1 is control 0 but
    // member 3. Going back through the index to the name shows that the right one was bound.
    EXPECT_EQ(Quiz.members.at(controls[i].member).name, controls[i].name);
  }

  const auto& image = controls[0];
  EXPECT_EQ(image.place, (Frame{0, 0, 300, 200}));
  ASSERT_TRUE(image.picture);
  EXPECT_EQ(image.picture->name, "q01.jpg");
  // The line is kept with the picture's name; "Picture = 'q01.jpg'" is the twentieth line of the
  // layout.
  EXPECT_EQ(image.picture->line, 20);
  // An image has no text at all, unlike the entry field below, whose text is given and empty.
  EXPECT_FALSE(image.text);
  EXPECT_FALSE(image.visible);
  EXPECT_TRUE(image.parentFont);

  const auto& label = controls[1];
  EXPECT_EQ(label.text, "Mi ez?");
  EXPECT_EQ(label.font, (Font{"Bookman Old Style", 16, true, true, false, false, "clSilver"}));
  EXPECT_FALSE(label.parentFont);
  EXPECT_FALSE(label.onClick);

  const auto& edit = controls[2];
  EXPECT_EQ(edit.place, (Frame{60, 230, 121, 21}));
  EXPECT_EQ(edit.text, "");
  // The layout gives the entry field no Font lines, so it holds no font of its own and follows the
  // window's.
  EXPECT_FALSE(edit.font);
  EXPECT_TRUE(edit.parentFont);
  EXPECT_FALSE(edit.tabOrder);

  const auto& next = controls[3];
  EXPECT_EQ(next.text, "Tovább");
  EXPECT_EQ(next.visible, false);
  EXPECT_EQ(next.tabOrder, 1);
  // Checked before the dereference below. The handler is an index into the class's methods,
  // Button2Click being number 2.
  ASSERT_TRUE(next.onClick);
  EXPECT_EQ(Quiz.methods.at(*next.onClick).name, "Button2Click");
  ASSERT_TRUE(controls[4].onClick);
  EXPECT_EQ(Quiz.methods.at(*controls[4].onClick).name, "Button1Click");
}

struct TabCase {
  std::string replace, with;
  std::vector<std::size_t> order;  // indices of the controls
};

// GoogleTest finds this by the argument's type and shows a failing case by its replacement text
// instead of as raw bytes.
void PrintTo(const TabCase& tab, std::ostream* out) { *out << tab.with; }

class TabOrder : public testing::TestWithParam<TabCase> {};

// Only buttons and entry fields take the focus.
TEST_P(TabOrder, GoesByTabOrderThenTheLayoutsOrderThenThoseWithNone) {
  EXPECT_EQ(Described(Changed(GetParam().replace, GetParam().with)).tabOrder, GetParam().order);
}

// As laid out, Button1 (4) has TabOrder 0, Button2 (3) has 1 and Edit1 (2) none, hence 4, 3, 2. In
// the second case both buttons have 0, and Button2 wins by standing first. In the third Edit1 ties
// with Button1 and precedes it. In the last two a button loses its TabOrder and falls in with
// Edit1 at the end, again in the layout's order: 2, 3 and then 2, 4.
INSTANTIATE_TEST_SUITE_P(Table, TabOrder,
                         testing::Values(TabCase{"", "", {4, 3, 2}},
                                         TabCase{"    TabOrder = 1", "    TabOrder = 0", {3, 4, 2}},
                                         TabCase{"    Text = ''", "    Text = ''\n    TabOrder = 0", {2, 4, 3}},
                                         TabCase{"    TabOrder = 1\n", "", {4, 2, 3}},
                                         TabCase{"    TabOrder = 0\n", "", {3, 2, 4}}));

struct FontCase {
  std::string replace, with;
  // Two separate expectations: whether the control follows its parent's font, and whether a font
  // of its own is recorded.
  bool parentFont;
  bool ownFont;
};

void PrintTo(const FontCase& font, std::ostream* out) { *out << font.with; }

class ParentFont : public testing::TestWithParam<FontCase> {};

// Without ParentFont, a control with a font of its own is drawn in it.
TEST_P(ParentFont, IsAsGivenElseWhetherTheControlHasNoFontOfItsOwn) {
  const design::Window window = Described(Changed(GetParam().replace, GetParam().with));
  const auto& label = window.controls[1];
  EXPECT_EQ(label.parentFont, GetParam().parentFont);
  EXPECT_EQ(label.font.has_value(), GetParam().ownFont);
}

// Has to match the label's five Font lines byte for byte, line ends included, or Changed throws.
const std::string LabelFont =
    "    Font.Charset = EASTEUROPE_CHARSET\n    Font.Color = clSilver\n    Font.Height = -16\n"
    "    Font.Name = 'Bookman Old Style'\n    Font.Style = [fsBold, fsItalic]\n";

// The first and third cases leave ParentFont out, so it follows from whether the label has a font.
// The second and fourth state it against that: True still keeps the label's own font on record,
// and False without Font lines invents none.
INSTANTIATE_TEST_SUITE_P(Table, ParentFont,
                         testing::Values(FontCase{"    ParentFont = False\n", "", false, true},
                                         FontCase{"    ParentFont = False", "    ParentFont = True", true, true},
                                         FontCase{LabelFont + "    ParentFont = False\n", "", true, false},
                                         FontCase{LabelFont, "", false, false}));

TEST(Design, TakesEveryFontStyleAndCharacterSet) {
  // Takes a copy of the control, since the window it comes from is a temporary that ends with this
  // statement.
  const auto label = Described(Changed("[fsBold, fsItalic]", "[fsUnderline, fsStrikeOut]")).controls[1];
  EXPECT_EQ(label.font, (Font{"Bookman Old Style", 16, false, false, true, true, "clSilver"}));
  // The label's is the only EASTEUROPE_CHARSET in the layout; replacing it with itself makes that
  // round the unchanged case.
  for (const char* charset : {"DEFAULT_CHARSET", "EASTEUROPE_CHARSET", "ANSI_CHARSET"})
    EXPECT_NO_THROW(Described(Changed("EASTEUROPE_CHARSET", charset))) << charset;
}

TEST(Design, TakesEveryColourName) {
  // Goes through the design's own list, so a name added there is tried here without touching the
  // test.
  for (std::string_view name : design::ColourNames)
    EXPECT_EQ(Described(Changed("clMenuHighlight", std::string(name))).color, name);
}

TEST(Design, TakesPlacesUpToTheirLimits) {
  // The limit itself is taken, in both directions; the fault table below has 1048577, one more,
  // refused.
  EXPECT_EQ(Described(Changed("    Top = 210", "    Top = -1048576")).controls[1].place.top, -1048576);
  EXPECT_EQ(Described(Changed("  Width = 696", "  Width = 1048576")).frame.width, 1048576);
}

struct Fault {
  std::string replace;  // a line of the layout ...
  std::string with;     // ... and what stands there instead
  // Begins with the line number, as the test puts only "Quiz.layout:" in front of it.
  std::string error;    // what it is refused with
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.error; }

// One fixture for the three tables below, which run the same test body under the names Binding,
// Properties and Controls.
class DesignFault : public testing::TestWithParam<Fault> {};

TEST_P(DesignFault, NamesTheFileAndLine) {
  try {
    // Has to throw layout::Error. Another exception, such as Changed's for a search text it cannot
    // find, is not caught here and fails the test too.
    Described(Changed(GetParam().replace, GetParam().with));
    ADD_FAILURE() << "no error for " << GetParam().with;
  } catch (const layout::Error& error) {
    EXPECT_EQ(std::string(error.what()), "Quiz.layout:" + GetParam().error);
  }
}

// The whole block of the entry field, for taking the control out of the layout; it has to match
// the text above exactly.
const std::string Edit1 =
    "  object Edit1: TEdit\n    Left = 60\n    Top = 230\n    Width = 121\n    Height = 21\n    Text = ''\n  end\n";

INSTANTIATE_TEST_SUITE_P(
    Binding, DesignFault,
    testing::Values(
        Fault{"object Quiz: TQuiz", "object Quiz: TForm1", "1: this layout is of TForm1, not of TQuiz"},
        Fault{"object Label1: TLabel", "object Label9: TLabel", "22: TQuiz has no control named Label9"},
        Fault{"object Button1: TButton", "object Button2: TButton", "52: Button2 is laid out twice"},
        Fault{"object Label1: TLabel", "object Label1: TButton", "22: Label1 is a TLabel* in TQuiz, not a TButton"},
        Fault{Edit1, "", "1: TQuiz's control Edit1 is not in the layout"},
        Fault{"OnClick = Button1Click", "OnClick = Button9Click",
              "59: TQuiz has no handler Button9Click(TObject* Sender)"},
        Fault{"OnClick = Button1Click", "OnClick = Reset", "59: TQuiz has no handler Reset(TObject* Sender)"},
        Fault{"OnClick = Button1Click", "OnClick = Button3Click",
              "59: TQuiz has no handler Button3Click(TObject* Sender)"},
        Fault{"OnClick = Button1Click", "OnClick = Label1", "59: TQuiz has no handler Label1(TObject* Sender)"}));

INSTANTIATE_TEST_SUITE_P(
    Properties, DesignFault,
    testing::Values(
        Fault{"  Caption = 'Kvíz'", "  Caption = Kviz", "6: Caption: a quoted text expected"},
        Fault{"  Color = clMenuHighlight", "  Colour = clMenuHighlight", "7: unknown property Colour of TQuiz"},
        Fault{"  Color = clMenuHighlight", "  Color = clPurple", "7: unknown colour clPurple"},
        Fault{"  Color = clMenuHighlight", "  Color = 'clSilver'", "7: Color: a name expected"},
        Fault{"  Left = 10\n", "", "1: Quiz has no Left"},
        Fault{"    Left = 8", "    Left = 8\n    Left = 9", "24: Left is given twice"},
        Fault{"    Top = 210", "    Top = 1048577", "24: Top: a number from -1048576 to 1048576 expected"},
        Fault{"    Width = 40", "    Width = '40'", "25: Width: a whole number expected"},
        Fault{"  PixelsPerInch = 96", "  PixelsPerInch = 0", "13: PixelsPerInch: a positive number expected"},
        Fault{"  TextHeight = 13", "  TextHeight = -13", "14: TextHeight: a positive number expected"},
        Fault{"  Font.Name = 'MS Sans Serif'\n", "", "1: Quiz has no Font.Name"},
        Fault{"    Font.Name = 'Bookman Old Style'", "    Font.Name = Bookman", "31: Font.Name: a quoted text expected"},
        Fault{"    Font.Height = -16", "    Font.Height = 0", "30: Font.Height: a negative character height expected"},
        Fault{"    Font.Height = -16", "    Font.Height = -1001",
              "30: Font.Height: a negative character height expected"},
        Fault{"[fsBold, fsItalic]", "[fsBold, fsSlanted]", "32: unknown font style fsSlanted"},
        Fault{"[fsBold, fsItalic]", "fsBold", "32: Font.Style: a set of styles expected"},
        Fault{"    Font.Color = clSilver", "    Font.Color = clGrey", "29: unknown colour clGrey"},
        Fault{"EASTEUROPE_CHARSET", "KLINGON_CHARSET", "28: unknown character set KLINGON_CHARSET"},
        Fault{"    ParentFont = False", "    ParentFont = No", "33: ParentFont: True or False expected"},
        Fault{"    Visible = False", "    Visible = 0", "49: Visible: a name expected"},
        Fault{"    TabOrder = 1", "    TabOrder = first", "48: TabOrder: a whole number expected"}));

INSTANTIATE_TEST_SUITE_P(
    Controls, DesignFault,
    testing::Values(
        Fault{"object Label1: TLabel", "object Label1: TLabelle", "22: unknown control class TLabelle"},
        Fault{"    Picture = 'q01.jpg'\n", "    Picture = 'q01.jpg'\n    object Inner: TLabel\n    end\n",
              "21: a control holds no objects"},
        Fault{"    Caption = 'Mi ez?'", "    Caption = 'Mi ez?'\n    TabOrder = 3", "28: Label1 takes no focus"},
        Fault{"    Picture = 'q01.jpg'", "    Picture = 'q01.jpg'\n    TabOrder = 0", "21: Image1 takes no focus"},
        Fault{"    Picture = 'q01.jpg'", "    Caption = 'q01.jpg'", "20: unknown property Caption of TImage"},
        Fault{"    Text = ''", "    Caption = ''", "40: unknown property Caption of TEdit"},
        Fault{"    Caption = 'Mi ez?'", "    Text = 'Mi ez?'", "27: unknown property Text of TLabel"},
        Fault{"    Caption = 'Mi ez?'", "    OnClick = Button1Click", "27: unknown property OnClick of TLabel"}));

}  // namespace
