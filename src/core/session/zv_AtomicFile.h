#pragma once
// Writing a whole file so that a reader never finds half of it: the bytes go to a fresh file
// beside the target, which then takes the target's name. A failed write leaves any earlier
// file of that name as it was.

#include <string>

// False when the folder cannot be written to or the bytes could not all be written.
bool zv_WriteFileAtomically(const std::string& path, const std::string& bytes);
