#include "ostrel/platform/drawing/FontFamily.h"

#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/Utf.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <strings.h>

namespace System::Drawing {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The library's own fontconfig configuration, loaded on first use and released
// at exit, so that the host's current configuration is neither used nor changed.
// fontconfig serialises access to a configuration, so threads may share it.
class Configuration {
public:
    Configuration() : config_(FcInitLoadConfigAndFonts()) {}
    ~Configuration() {
        if (config_ != nullptr) {
            FcConfigDestroy(config_);
        }
    }
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    [[nodiscard]] FcConfig* Get() const noexcept { return config_; }

private:
    FcConfig* config_;
};

FcConfig* SharedConfiguration() {
    static const Configuration configuration;
    return configuration.Get();
}

// The fontconfig language tags of a Windows locale, the preferred one first.
std::vector<std::string_view> LanguageTags(int language) {
    switch (language) {
    case 1041:
        return {"ja"};
    case 1033:
        return {"en", "en-us"};
    case 2052:
        return {"zh-cn", "zh-hans", "zh-sg", "zh"};
    case 1028:
        return {"zh-tw", "zh-hant", "zh-hk"};
    case 1042:
        return {"ko"};
    default:
        return {};
    }
}

std::vector<std::pair<std::u16string, std::string>> NamesOf(const FcPattern* font) {
    std::vector<std::pair<std::u16string, std::string>> names;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        FcChar8* language = nullptr;
        const bool tagged = FcPatternGetString(font, FC_FAMILYLANG, i, &language) == FcResultMatch;
        names.emplace_back(Text::Utf8ToUtf16(reinterpret_cast<const char*>(family)),
                           tagged ? reinterpret_cast<const char*>(language) : "");
    }
    return names;
}

} // namespace

FontFamily::FontFamily(std::u16string_view name) {
    const std::string utf8 = Text::Utf16ToUtf8(name);
    const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, static_cast<char*>(nullptr)));
    if (!pattern || !objects || utf8.find('\0') != std::string::npos ||
        !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()))) {
        throw ArgumentException("The font family name cannot be looked up.", "name");
    }
    FcConfig* config = SharedConfiguration();
    if (config == nullptr) {
        throw ArgumentException("fontconfig cannot load its configuration.", "name");
    }
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(config, pattern.get(), objects.get()));
    if (!fonts || fonts->nfont == 0 || name.empty()) {
        throw ArgumentException("No font family \"" + utf8 + "\" is installed.", "name");
    }
    names_ = NamesOf(fonts->fonts[0]);
    if (names_.empty()) {
        throw ArgumentException("The font family \"" + utf8 + "\" has no name.", "name");
    }
}

const std::u16string& FontFamily::Name() const noexcept {
    const auto english =
        std::find_if(names_.begin(), names_.end(), [](const auto& entry) { return entry.second == "en"; });
    return english == names_.end() ? names_.front().first : english->first;
}

const std::u16string& FontFamily::GetName(int language) const {
    for (const std::string_view tag : LanguageTags(language)) {
        const auto named = std::find_if(names_.begin(), names_.end(), [tag](const auto& entry) {
            return entry.second.size() == tag.size() &&
                   ::strncasecmp(entry.second.c_str(), tag.data(), tag.size()) == 0;
        });
        if (named != names_.end()) {
            return named->first;
        }
    }
    return Name();
}

} // namespace System::Drawing
