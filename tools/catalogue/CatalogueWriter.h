#pragma once

#include "CatalogueData.h"

#include <string>
#include <string_view>
#include <vector>

/// The C++ sources the catalogue generator writes from checked data files.
namespace Ostrel::CatalogueTool {

/// `text` as the body of a C++ string literal: quotes, backslashes and control characters escaped,
/// other UTF-8 kept as it is.
[[nodiscard]] std::string ToLiteralBody(std::string_view text);

/// The header of one data file: each class a namespace of `inline constexpr std::u16string_view`
/// constants, in file order.
[[nodiscard]] std::string WriteHeader(const CatalogueFile& file);

/// The header of the look-up table over all files: `tableNamespace::CatalogueTable`, its entries sorted
/// by look-up name, each referring to its constant.
[[nodiscard]] std::string WriteTable(const std::vector<CatalogueFile>& files,
                                     std::string_view tableNamespace);

} // namespace Ostrel::CatalogueTool
