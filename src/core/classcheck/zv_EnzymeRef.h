#pragma once
// The enzyme that a reference number names. The number spells out every table index the
// enzyme was drawn with, so each hidden constant can be read back from it.

#include "records/zv_EnzChar.h"

#include <optional>
#include <string>

// The enzyme of a reference number such as "DH/37-141-102": group code, slash, the Kn and Vn
// indices, hyphen, the Ka and Kb indices and the group digit, hyphen, m, n and p. Its name is
// the group's English name. A malformed number gives nothing and `error` says which part is wrong.
std::optional<zv_EnzChar> zv_EnzymeFromRef(const std::string& ref, std::string& error);
