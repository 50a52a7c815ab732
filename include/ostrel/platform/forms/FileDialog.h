#pragma once

#include <string>
#include <vector>

namespace System::Windows::Forms {

/// What the extension helpers read of a file dialog after it closed.
struct FileDialog {
    /// Pairs of a description and its patterns, all joined by «|»
    /// («CSV (*.csv)|*.csv|All files (*.*)|*.*»); patterns are separated by «;».
    std::u16string Filter;
    /// The selected filter, counted from 1.
    int FilterIndex = 1;
    /// The chosen file names.
    std::vector<std::u16string> FileNames;
    /// The default extension, with or without its leading «.».
    std::u16string DefaultExt;
};

} // namespace System::Windows::Forms
