// The ids of the program's Windows resources that its code loads, for
// szamitogep.rc and for the Win32 platform. Written for the resource
// compiler's preprocessor too: the C++ part is left out of its pass.
#ifndef SZAMITOGEP_RESOURCES_H
#define SZAMITOGEP_RESOURCES_H

// The program's icon, the first one, which Explorer and the shortcut show.
#define PROGRAM_ICON 1

// URW Bookman (Debian's fonts-urw-base35), OpenType with CFF outlines, as
// RCDATA: the faces of "Bookman Old Style" that the windows use, italic and
// bold italic. Windows without an office suite has no Bookman Old Style.
#define FONT_BOOKMAN_LIGHT_ITALIC 101
#define FONT_BOOKMAN_DEMI_ITALIC 102

#ifndef RC_INVOKED
// The resources above, to be given to AddFontMemResourceEx, and the face
// name they register as in GDI.
inline constexpr int bundledFonts[] = {FONT_BOOKMAN_LIGHT_ITALIC, FONT_BOOKMAN_DEMI_ITALIC};
inline constexpr wchar_t bundledBookmanFace[] = L"URW Bookman";
#endif

#endif
