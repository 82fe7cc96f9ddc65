/*
 * Looks a name up among the executable's RCDATA resources and returns a view of the mapped bytes,
 * uncopied, or nullopt when a step fails.
 */
#include "Resources.h"

#include <windows.h>

#include "Text.h"

std::optional<std::span<const unsigned char>> ProgramResource(const std::string& name) {
  HRSRC found = FindResourceW(nullptr, Wide(name).c_str(), RT_RCDATA);
  if (!found) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  return std::span(static_cast<const unsigned char*>(bytes), SizeofResource(nullptr, found));
}
