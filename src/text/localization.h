#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scope.h"
#include "engine/text_field.h"
#include "text/casing.h"
#include "text/dictionary.h"
#include "text/languages.h"
#include "text/ruler.h"

namespace device {
class Device;
}

namespace text {

/// Whose language documents an engine reads.
enum class Catalogue { Game, Publisher };

/// A text engine: it puts the current language's texts into fields, and again at every change of language.
/// The game's engine also fills every field that a clip gives a `key`. All engines share one stored choice.
class Localization {
public:
    Localization(engine::Stage& stage, device::Device& device, Catalogue catalogue);

    const LocLanguage& language() const { return *language_; }
    /// Makes a language current and stores the choice.
    void changeLanguage(const LocLanguage& language);
    /// Takes the stored language, else the device's, else the first.
    void loadCookiesOrUseOSlangOrSetDefault();

    /// From the current language, else from English; empty when neither has the key.
    std::string getTxt(std::string_view key) const;
    /// Fits a key's text into a field, from one point above the field's own size. For a field that is already
    /// registered only the key changes. A key without a text shows between "!!!" marks.
    void locText(engine::TextField& field, std::string_view key, int lines = 3, CaseMode mode = CaseMode::Unchanged);
    /// The same for a given text, from `size` or else the field's own. Later calls only change the text.
    void writeInArea(engine::TextField& field, std::string_view text, int lines = 1, std::optional<int> size = {});

    /// Measures a text ahead of time, so that the screen which holds it need not.
    void prepare(std::string_view text) { ruler_.prepare(std::string(text)); }

    /// How many fields are remembered. Those that are gone are dropped whenever another is written.
    std::size_t registeredFields() const { return records_.size(); }

    engine::Signal<> languageChanged;

private:
    struct Record {
        engine::Handle<engine::TextField> field;
        int lines = 1;
        int firstSize = 0;
        CaseMode mode = CaseMode::Unchanged;
        /// Without a key the field shows `text`.
        std::string key;
        std::string text;
    };

    std::string readDocument(const LocLanguage& language) const;
    Record& recordOf(engine::TextField& field, const Record& ifNew);
    std::string textOf(const Record& record) const;
    void render(const Record& record);
    void redrawTextFieldsText();

    device::Device& device_;
    std::string folder_;
    LocalizationDictionary reserve_;
    LocalizationDictionary dictionary_;
    const LocLanguage* language_ = nullptr;
    Ruler ruler_;
    std::vector<Record> records_;
    engine::Scope scope_;
};

}  // namespace text
