/*
 * Keeps the text fields of the stage in the current language. Each field written through locText
 * or writeInArea gets a record of its key or literal text and its limits, and render turns a
 * record into a fitted, styled text. changeLanguage stores the choice, loads the new document and
 * renders the living records again. A key is looked up in the current dictionary, then in the
 * reserve of the first language, and at last shown between exclamation marks.
 */
#include "text/localization.h"

#include <algorithm>
#include <cmath>

#include "device/device.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "text/fitting.h"

namespace text {
namespace {

using engine::TextField;

constexpr const char* storeName = "localization";
constexpr const char* codeKey = "loc";
constexpr const char* iconKey = "icon";
constexpr int mostLines = 999;

/// A field that is squeezed to 75 or 80 per cent of its width needs a little more room.
double widthFactorOf(const TextField& field) {
    // The ratio of the two scales counts, not their size: 0.6 by 0.8 gives 75 and so 1.1, while
    // 0.75 by 0.75 gives 100 and so 1.
    const engine::Matrix matrix = field.stageMatrix();
    const double percent = std::round(100 * matrix.scaleX() / matrix.scaleY());
    return percent == 75 || percent == 80 ? 1.1 : 1;
}

int ownSize(const TextField& field) {
    return static_cast<int>(field.style().size);
}

}  // namespace

Localization::Localization(engine::Stage& stage, device::Device& device, Catalogue catalogue)
    : device_(device),
      folder_(device.folders().assets() +
              (catalogue == Catalogue::Game ? "/languages/game/" : "/languages/publisher/")),
      reserve_(readDocument(languages().front())),
      ruler_(stage),
      scope_(stage) {
    engine::debugLogLine(catalogue == Catalogue::Game ? "[Localization v1.73]" : "[LocalizationKiv v1.73]");
    // Comes before the listener, so that a language is set by the time a label is rendered.
    loadCookiesOrUseOSlangOrSetDefault();
    if (catalogue != Catalogue::Game) return;
    scope_.listen(stage.labelMade, [this](TextField& field) {
        const engine::Label& label = field.label();
        locText(field, label.key, label.lines, caseModeNamed(label.caseMode));
    });
}

void Localization::loadCookiesOrUseOSlangOrSetDefault() {
    const device::Store& store = device_.stores().open(storeName);
    const std::string code = store.text(codeKey).value_or("");
    // A device code comes without an icon label, so a shared code falls to the later row until a
    // choice is stored.
    changeLanguage(code.empty() ? findLanguage(device_.language())
                                : findLanguage(code, store.text(iconKey).value_or("")));
}

void Localization::changeLanguage(const LocLanguage& language) {
    device::Store& store = device_.stores().open(storeName);
    // Stored even when the language stays the same.
    store.setText(codeKey, std::string(language.shortCode));
    store.setText(iconKey, std::string(language.iconLabel));
    store.flush();
    if (&language == language_) return;

    language_ = &language;
    // Dictionary and ruler must both have changed before the redraw, which reads texts from the
    // one and measures with the other. Listeners are told last and find the fields already
    // redrawn.
    dictionary_.parseAndFillDic(readDocument(language));
    ruler_.setLanguage(language.tag);
    redrawTextFieldsText();
    languageChanged.emit();
}

void Localization::redrawTextFieldsText() {
    for (const Record& record : records_) {
        // The reference in a record turns empty when its field is gone; such records stay until
        // recordOf sweeps them out.
        if (record.field) render(record);
    }
}

std::string Localization::getTxt(std::string_view key) const {
    const std::string_view found = dictionary_.getTxt(key);
    return std::string(found.empty() ? reserve_.getTxt(key) : found);
}

void Localization::locText(TextField& field, std::string_view key, int lines, CaseMode mode) {
    // The search starts one point above the field's own size: a field of 24 is tried at 25 first.
    // Lines, size and mode count only when the field has no record yet.
    Record& record = recordOf(field, {.field = field, .lines = lines, .firstSize = ownSize(field) + 1, .mode = mode});
    record.key = key;
    render(record);
}

void Localization::writeInArea(TextField& field, std::string_view text, int lines, std::optional<int> size) {
    Record& record = recordOf(field, {.field = field, .lines = lines, .firstSize = size.value_or(ownSize(field))});
    // An empty key marks the text as literal: a change of language fits it anew but does not
    // translate it.
    record.key.clear();
    record.text = text;
    render(record);
}

std::string Localization::readDocument(const LocLanguage& language) const {
    // A file that cannot be read gives an empty document, so its lookups fall through to the
    // reserve.
    return device::readFile(folder_ + std::string(language.suffix) + ".txt").value_or("");
}

// Finds the field's record or adds `ifNew`. An existing record keeps its first size, because
// render overwrites the field's style with the fitted size, and starting from that would shrink
// the text with every call. Use the returned reference before the next call, which may erase or
// add records.
Localization::Record& Localization::recordOf(TextField& field, const Record& ifNew) {
    std::erase_if(records_, [](const Record& record) { return !record.field; });
    const auto found = std::ranges::find(records_, &field, [](const Record& record) { return record.field.get(); });
    return found != records_.end() ? *found : records_.emplace_back(ifNew);
}

std::string Localization::textOf(const Record& record) const {
    if (record.key.empty()) return record.text;
    const std::string found = getTxt(record.key);
    return applyCase(found.empty() ? "!!!" + record.key + "!!!" : found, record.mode, language_->tag);
}

void Localization::render(const Record& record) {
    TextField& field = *record.field;
    const Room room{.box = {field.box().width, field.box().height},
                    .lines = std::clamp(record.lines, 1, mostLines),
                    .size = record.firstSize,
                    .widthFactor = widthFactorOf(field)};
    Fitted fitted = fitText(textOf(record), room, [this](const std::string& text) { return ruler_.measure(text); });

    engine::TextStyle style = field.style();
    // The tweak comes after the fitting: a Swedish text fitted at 20 is set at 18, and no text
    // falls below 1.
    style.size = std::max(1, fitted.size + language_->sizeTweak);
    style.bold = true;
    style.middle = true;
    style.language = language_->tag;
    field.setStyle(style);
    field.setText(std::move(fitted.text));
}

}  // namespace text
