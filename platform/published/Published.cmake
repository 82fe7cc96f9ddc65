# Writes what the window classes of HEADERS (included by their paths from
# BASE) publish to their layouts:
# OUTPUT_HEADER declares Published<Class>() for each, OUTPUT_SOURCE defines
# it. A window class is declared as
#   class TForm2 : public TForm {
#    public:
#     TButton* Button1 = nullptr;           a control, bound by its name
#     void Button1Click(TObject* Sender);   a handler, named in OnClick
#   };
# Its other members (std::int32_t Score = 0;) are its own.
set(control "(TLabel|TEdit|TButton|TImage)\\* ([A-Za-z_][A-Za-z0-9_]*) = nullptr;")
set(handler "void ([A-Za-z_][A-Za-z0-9_]*)\\(TObject\\* [A-Za-z_][A-Za-z0-9_]*\\);")
set(declarations "")
set(definitions "")
set(includes "")
foreach(header IN LISTS HEADERS)
  file(RELATIVE_PATH name ${BASE} ${header})
  string(APPEND includes "#include \"${name}\"\n")
  file(STRINGS ${header} lines)
  set(class "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^class ([A-Za-z_][A-Za-z0-9_]*) : public TForm {$")
      set(class ${CMAKE_MATCH_1})
      set(members "")
      set(methods "")
      set(setters "")
      set(callers "")
    elseif(class AND line STREQUAL "};")
      string(APPEND declarations "class ${class};\ntemplate <>\nconst PublishedClass& Published<${class}>();\n")
      string(APPEND definitions "
template <>
const PublishedClass& Published<${class}>() {
  static const PublishedClass published{
      {\"${class}\", {${members}}, {${methods}}},
      {${setters}},
      {${callers}}};
  return published;
}
")
      set(class "")
    elseif(class AND line MATCHES "^  ${control}$")
      string(APPEND members "{\"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_1}*\"}, ")
      string(APPEND setters "\n       [](TForm& form, TControl& control) {\n         static_cast<${class}&>(form).${CMAKE_MATCH_2} = &static_cast<${CMAKE_MATCH_1}&>(control);\n       },")
    elseif(class AND line MATCHES "^  ${handler}$")
      string(APPEND methods "{\"${CMAKE_MATCH_1}\", {\"TObject*\"}}, ")
      string(APPEND callers "\n       [](TForm& form, TObject* sender) { static_cast<${class}&>(form).${CMAKE_MATCH_1}(sender); },")
    elseif(class AND line MATCHES "T(Label|Edit|Button|Image) *\\*|\\(TObject\\*")
      message(FATAL_ERROR "${header}: a control or handler of ${class} not written as\n"
                          "  TLabel* Label1 = nullptr;  or  void Button1Click(TObject* Sender);\n${line}")
    endif()
  endforeach()
  if(class)
    message(FATAL_ERROR "${header}: the class ${class} has no end (a line \"};\")")
  endif()
endforeach()
file(WRITE ${OUTPUT_HEADER}.new "// Written by the build from the window classes' headers.\n#pragma once\n\n#include \"Published.h\"\n\n${declarations}")
file(WRITE ${OUTPUT_SOURCE}.new "// Written by the build from the window classes' headers.\n#include \"${OUTPUT_HEADER_NAME}\"\n\n#include \"Controls.h\"\n${includes}${definitions}")
# Rewritten only where changed, so that what includes them is not rebuilt.
file(COPY_FILE ${OUTPUT_HEADER}.new ${OUTPUT_HEADER} ONLY_IF_DIFFERENT)
file(COPY_FILE ${OUTPUT_SOURCE}.new ${OUTPUT_SOURCE} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT_HEADER}.new ${OUTPUT_SOURCE}.new)
