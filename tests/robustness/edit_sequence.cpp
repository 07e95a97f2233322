/*
 * Drives a calculator through user edits and file commands chosen by an EditChooser, checking
 * after each step that the calculator's invariants hold and that the command behaved as expected.
 * applyOne picks one weighted edit, clears the recorded messages, runs the edit, and then runs
 * BrokenInvariant. RunEditSequence stops at the first message and puts the step number in front of
 * it. File commands go through commands_ to the in-memory files_, with dialog answers set before
 * each command. saved_ remembers what the last save to each path should give back, so a later load
 * of that path is checked against it.
 */
#include "edit_sequence.h"

#include <array>
#include <string_view>

#include "settings/local_path.h"
#include "settings/settings_format.h"
#include "support/printable.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

using namespace std::string_view_literals;

// Only input boxes are listed, so edits never write into the result boxes the calculator fills
// itself.
constexpr std::array<Field, 13> kUserBoxes = {
    Field::HoursPerDay, Field::DaysPerWeek,   Field::WeeksPerYear,   Field::HolidaysPerYear,
    Field::PayPerHour,  Field::PayPerDay,     Field::PayPerWeek,     Field::PayPerMonth,
    Field::PayPerYear,  Field::SavingPerWeek, Field::SavingPerMonth, Field::SavingPerYear,
    Field::TaxRate,
};

// Digits come often so that most texts hold figures; the rest are the
// characters that end, bend or break a number, and characters that the
// settings file's 8-bit set maps oddly or lacks (NUL, no-break and narrow
// spaces, the euro sign, a letter outside the set, lone surrogates).
constexpr std::u16string_view kCharacters =
    u"01234567890123456789012345678901234567890123456789"
    u"....--+Ee \t\n\r,ax%\0\u00A0\u20AC\u0101\u202F\xD800\xDC00\uFFFF\u0081"sv;

// Texts at the edges of parsing and rounding: the limits of a double, values below its normal
// range, halfway cases for cents, and numbers that are half-formed or written with other
// separators.
constexpr std::array<std::u16string_view, 22> kSnippets = {
    u"1E308", u"-1E308", u"1E400", u"-1E400", u"1E-320", u"999999999999999",
    u"0.005", u"2.675", u"1.005", u"Overflow", u"-0", u".5", u"1E", u"1e+",
    u"12abc", u"7,5", u"72.800,00", u"1 2 3", u"0.4", u"1000.4", u"-1500", u"1.5E3",
};

// Paths with and without an extension and with characters outside the 8-bit set. Save and load
// compare the title with LocalPath::FileNameOf of the path.
constexpr std::array<std::u16string_view, 4> kPaths = {
    u"pay.tlm", u"/home/ann/Salary 2026.tlm", u"no extension", u"\u20AC\u0101.tlm",
};

char16_t anyCharacter(EditChooser& chooser) {
    // Now and then a code unit of any value.
    if (chooser.below(16) == 0) {
        // With a ByteChooser this bound takes two bytes, so any code unit can come out, lone
        // surrogates included.
        return static_cast<char16_t>(chooser.below(65536));
    }
    return kCharacters[chooser.below(kCharacters.size())];
}

// A figure as a user types it: a sign now and then, digits, perhaps a point.
std::u16string anyFigure(EditChooser& chooser) {
    std::u16string text;
    if (chooser.below(8) == 0) {
        text += u'-';
    }
    const std::uint32_t digits = 1 + chooser.below(7);
    // For example, with digits = 3 the point is drawn from 0 to 6. Values 0 to 2 put a point
    // before that digit (0 gives ".123"), and 3 to 6 give no point, so about four times in seven
    // there is none.
    const std::uint32_t point = chooser.below(digits + 4);
    for (std::uint32_t i = 0; i < digits; ++i) {
        if (i == point) {
            text += u'.';
        }
        text += static_cast<char16_t>(u'0' + chooser.below(10));
    }
    return text;
}

std::u16string anyText(EditChooser& chooser) {
    // Half the texts are plain figures, so that the sums run on real numbers and not only on
    // rejected text.
    if (chooser.below(2) == 0) {
        return anyFigure(chooser);
    }
    std::u16string text;
    const std::uint32_t pieces = chooser.below(6);
    for (std::uint32_t i = 0; i < pieces; ++i) {
        if (chooser.below(3) == 0) {
            text += kSnippets[chooser.below(kSnippets.size())];
        } else {
            text += anyCharacter(chooser);
        }
    }
    // Rarely a long paste, which the next edits must still handle quickly.
    if (chooser.below(256) == 0) {
        // The paste is up to 19999 copies of one character.
        text.append(chooser.below(20000), anyCharacter(chooser));
    }
    return text;
}

std::u16string anyPath(EditChooser& chooser) { return std::u16string(kPaths[chooser.below(kPaths.size())]); }

// Items that a hand-edited or broken file may hold.
constexpr std::array<std::string_view, 16> kItems = {
    " 0 ", " 1 ", " 2 ", " 55 ", "-3", "256", "255", "1.5", "", "x", "99999999999999999999",
    "+7", "TLM.settings", "Version:001003", "tlm.settings", "\t12\t",
};
constexpr std::array<std::string_view, 5> kItemEnds = {"\r\n", "\n", ",", "\r", "\r\n\r\n"};

std::string fileLikeBytes(EditChooser& chooser) {
    std::string bytes;
    // Three times in four the bytes start with the header, so the reader gets past it to the
    // items.
    if (chooser.below(4) != 0) {
        bytes = "TLM.settings\r\nVersion:001003\r\n";
    }
    // Up to 79 items, each followed by one of the ends.
    const std::uint32_t items = chooser.below(80);
    for (std::uint32_t i = 0; i < items; ++i) {
        bytes += kItems[chooser.below(kItems.size())];
        bytes += kItemEnds[chooser.below(kItemEnds.size())];
    }
    return bytes;
}

std::string rawBytes(EditChooser& chooser) {
    // Up to 63 bytes, each of any value.
    std::string bytes(chooser.below(64), '\0');
    for (char& b : bytes) {
        b = static_cast<char>(chooser.below(256));
    }
    return bytes;
}

// A copy of a good file with one fault: cut off, a byte replaced, a byte
// inserted, or a stretch removed.
std::string damagedCopy(std::string bytes, EditChooser& chooser) {
    // The length is given because the text holds a NUL, which would end a plain literal early.
    constexpr std::string_view kBytes{"x,-9\n\r \0\xFF.5", 11};
    // at runs from 0 to size, so cutting at size keeps the whole file and inserting at size
    // appends.
    const auto at = static_cast<std::size_t>(chooser.below(static_cast<std::uint32_t>(bytes.size() + 1)));
    switch (chooser.below(4)) {
    case 0:
        bytes.resize(at);
        break;
    case 1:
        // at may equal size, so a replacement there is skipped.
        if (at < bytes.size()) {
            bytes[at] = kBytes[chooser.below(kBytes.size())];
        }
        break;
    case 2:
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), kBytes[chooser.below(kBytes.size())]);
        break;
    default:
        // erase takes only what is left after at, so a count past the end is harmless.
        bytes.erase(at, chooser.below(40));
        break;
    }
    return bytes;
}

std::optional<std::string> expectMessage(const ScriptedDialogs& dialogs, FileReport::Event event) {
    // A failed load must show exactly one Information message, carrying that event.
    const std::vector<ScriptedDialogs::Message> expected{{{event}, MessageStyle::Information}};
    if (dialogs.messages != expected) {
        return "expected the message " + std::to_string(static_cast<int>(event)) + ", got " +
               std::to_string(dialogs.messages.size()) + " messages";
    }
    return std::nullopt;
}

} // namespace

EditSequence::EditSequence() : commands_(calculator_, dialogs_, &files_) {
    calculator_.startUp();
    calculator_.setTitleName(u"Tallimo");
}

// Everything a user sees: the fields as a record, the title, the tax caption and the mark.
// Cancelled and failed commands are compared against it.
EditSequence::Visible EditSequence::visible() const {
    return {RecordOf(calculator_), shownTitle(calculator_),
            calculator_.taxAmountCaption(), calculator_.markPending()};
}

std::optional<std::string> EditSequence::applyOne(EditChooser& chooser) {
    using Edit = std::optional<std::string> (EditSequence::*)(EditChooser&);
    // Keys and pastes are what users do most; each file command has a share.
    static constexpr std::array<Edit, 17> kEdits = {
        &EditSequence::typeCharacter,   &EditSequence::typeCharacter,
        &EditSequence::typeCharacter,   &EditSequence::typeCharacter,
        &EditSequence::deleteCharacter, &EditSequence::deleteCharacter,
        &EditSequence::pasteText,       &EditSequence::pasteText,
        &EditSequence::pasteText,       &EditSequence::saveThenLoad,
        &EditSequence::loadSavedFile,   &EditSequence::loadDamagedCopy,
        &EditSequence::loadAnyBytes,    &EditSequence::loadWrittenRecord,
        &EditSequence::cancelCommand,   &EditSequence::setTaxTables,
        nullptr, // Off Tax
    };
    // Of the 17 slots, typing takes 4, pasting 3 and deleting 2, and every other edit takes 1. The
    // null slot stands for Off Tax, which needs no choices.
    const Edit edit = kEdits[chooser.below(kEdits.size())];
    // Cleared so that each edit's checks see only the messages that edit caused.
    dialogs_.messages.clear();
    std::optional<std::string> broken = edit ? (this->*edit)(chooser) : clickOffTax();
    // The invariants are checked only when the edit's own checks passed, so the first fault found
    // is the one reported.
    if (!broken) {
        broken = BrokenInvariant(calculator_);
    }
    return broken;
}

std::optional<std::string> EditSequence::typeCharacter(EditChooser& chooser) {
    const Field box = kUserBoxes[chooser.below(kUserBoxes.size())];
    std::u16string text = calculator_.text(box);
    // at may equal the length, so a character can also be added at the end.
    const auto at = chooser.below(static_cast<std::uint32_t>(text.size() + 1));
    text.insert(text.begin() + at, anyCharacter(chooser));
    calculator_.assign(box, text);
    return std::nullopt;
}

std::optional<std::string> EditSequence::deleteCharacter(EditChooser& chooser) {
    const Field box = kUserBoxes[chooser.below(kUserBoxes.size())];
    std::u16string text = calculator_.text(box);
    // An empty box is left as it is and not assigned again.
    if (!text.empty()) {
        text.erase(chooser.below(static_cast<std::uint32_t>(text.size())), 1);
        calculator_.assign(box, text);
    }
    return std::nullopt;
}

std::optional<std::string> EditSequence::pasteText(EditChooser& chooser) {
    const Field box = kUserBoxes[chooser.below(kUserBoxes.size())];
    calculator_.assign(box, anyText(chooser));
    return std::nullopt;
}

std::optional<std::string> EditSequence::setTaxTables(EditChooser& chooser) {
    // Tables that keep the rules: rising bands, at most 40 % a band and 10 %
    // a contribution, so that the rates stay under 100 % together.
    TaxTables tables;
    // Bands start at 0 a third of the time. Each band begins at least 1 above the one before, so
    // the starts always rise. Band rates run from 0 to 40.00 and contribution rates from 0 to
    // 10.00, in steps of 0.01.
    double from = chooser.below(3) == 0 ? 0 : chooser.below(20000);
    for (std::uint32_t i = chooser.below(5); i > 0; --i) {
        tables.bands.push_back({from, chooser.below(4001) / 100.0});
        from += 1 + chooser.below(5000000) / 100.0;
    }
    for (std::uint32_t i = chooser.below(4); i > 0; --i) {
        Contribution c;
        c.name = anyText(chooser);
        // A name longer than a table takes breaks a rule of its own.
        if (c.name.size() > kMaxNameLength)
            c.name.resize(kMaxNameLength);
        c.rate = chooser.below(1001) / 100.0;
        c.from = chooser.below(6000000) / 100.0;
        if (chooser.below(2) == 0)
            c.upTo = c.from + chooser.below(10000000) / 100.0;
        c.beforeTax = chooser.below(2) == 0;
        tables.contributions.push_back(std::move(c));
    }
    // Tables that fail here point at this generator, not at the calculator.
    if (!CheckTables(tables).ok())
        return "the tables made to keep the rules break one";
    calculator_.setTaxTables(std::move(tables));
    return std::nullopt;
}

std::optional<std::string> EditSequence::clickOffTax() {
    calculator_.setOffTax(!calculator_.offTax());
    return std::nullopt;
}

// The save has just set saved_ for this path, so the load is also checked against it.
std::optional<std::string> EditSequence::saveThenLoad(EditChooser& chooser) {
    const std::u16string path = anyPath(chooser);
    if (auto broken = save(path)) {
        return broken;
    }
    return load(path);
}

std::optional<std::string> EditSequence::loadSavedFile(EditChooser& chooser) {
    return load(anyPath(chooser));
}

std::optional<std::string> EditSequence::loadDamagedCopy(EditChooser& chooser) {
    // A damaged copy of the bytes the current fields would be written as.
    return loadBytes(damagedCopy(WriteSettings(calculator_), chooser));
}

std::optional<std::string> EditSequence::loadAnyBytes(EditChooser& chooser) {
    return loadBytes(chooser.below(2) == 0 ? rawBytes(chooser) : fileLikeBytes(chooser));
}

// Every field, inputs and results alike, may hold any text, and EncodeSettings turns the record
// into file bytes.
std::optional<std::string> EditSequence::loadWrittenRecord(EditChooser& chooser) {
    SettingsRecord record;
    for (std::u16string& text : record.texts) {
        text = anyText(chooser);
    }
    record.offTax = chooser.below(2) == 1;
    return loadBytes(EncodeSettings(record));
}

std::optional<std::string> EditSequence::cancelCommand(EditChooser& chooser) {
    const Visible before = visible();
    // The answer is either nothing or an empty path, and both must act as a cancel: no message and
    // nothing visible changed.
    dialogs_.answerBoth(chooser.below(2) == 0 ? std::nullopt : std::optional<std::u16string>(u""));
    if (chooser.below(2) == 0) {
        commands_.openSettings();
    } else {
        commands_.saveSettings();
    }
    if (!dialogs_.messages.empty() || visible() != before) {
        return "a cancelled command changed something or spoke";
    }
    return std::nullopt;
}

std::optional<std::string> EditSequence::save(const std::u16string& path) {
    // Both are taken before the command, so the checks below compare with the state before the
    // save.
    const SettingsRecord before = RecordOf(calculator_);
    const std::string expected = WriteSettings(calculator_);
    dialogs_.answerBoth(path);
    commands_.saveSettings();
    if (!dialogs_.messages.empty()) {
        return "the save showed a message";
    }
    if (files_.bytesOf(path) != expected) {
        return "the saved file is not what the fields hold";
    }
    if (RecordOf(calculator_) != before) {
        return "the save changed a field";
    }
    if (shownTitle(calculator_) != std::u16string(u"TLM1.3 - ") + LocalPath::FileNameOf(path) ||
        !calculator_.markPending()) {
        return "the save did not name the file in the title";
    }
    // Keeps the inputs as the file holds them, for the next load of this path.
    saved_[path] = KeptInFile(calculator_);
    return std::nullopt;
}

// Unlike loadBytes, this clears the messages and checks the invariants itself, so it can be called
// from outside applyOne.
std::optional<std::string> EditSequence::loadFile(std::string bytes) {
    dialogs_.messages.clear();
    if (auto broken = loadBytes(std::move(bytes))) {
        return broken;
    }
    return BrokenInvariant(calculator_);
}

std::optional<std::string> EditSequence::loadBytes(std::string bytes) {
    // Every byte load uses this one path. Its saved_ entry is removed so that an earlier save does
    // not set what these bytes must give.
    const std::u16string path = u"loaded.tlm";
    files_.put(path, std::move(bytes));
    saved_.erase(path);
    return load(path);
}

std::optional<std::string> EditSequence::load(const std::u16string& path) {
    const Visible before = visible();
    // The bytes are read before the command, so the expected outcome comes from the same bytes the
    // command reads.
    const std::optional<std::string> bytes = files_.bytesOf(path);
    dialogs_.answerBoth(path);
    commands_.openSettings();

    // A failed load must show the event's message and leave everything visible as it was.
    auto unchangedWith = [&](FileReport::Event event) -> std::optional<std::string> {
        if (auto broken = expectMessage(dialogs_, event)) {
            return broken;
        }
        if (visible() != before) {
            return "a load that failed changed something";
        }
        return std::nullopt;
    };
    if (!bytes) {
        return unchangedWith(FileReport::Event::FileNotFound);
    }
    // Reads the same bytes independently to learn which outcome the command should have reached.
    const ReadResult read = ReadSettings(*bytes);
    if (read.outcome == ReadOutcome::WrongVersion) {
        return unchangedWith(FileReport::Event::WrongVersion);
    }
    if (read.outcome == ReadOutcome::Damaged) {
        return unchangedWith(FileReport::Event::Damaged);
    }
    if (!dialogs_.messages.empty()) {
        return "a load that succeeded showed a message";
    }
    // A good load must give the inputs the record holds and, for a path saved in this sequence,
    // the inputs kept at the save.
    const KeptInputs inputs = InputsOf(calculator_);
    if (inputs != InputsOf(read.record)) {
        return "the load gave the inputs " + Describe(inputs) + " for a file holding " +
               Describe(InputsOf(read.record));
    }
    if (const auto saved = saved_.find(path); saved != saved_.end() && inputs != saved->second) {
        return "the load gave the inputs " + Describe(inputs) + " where the save had " +
               Describe(saved->second);
    }
    if (shownTitle(calculator_) != std::u16string(u"TLM1.3 - ") + LocalPath::FileNameOf(path) ||
        !calculator_.markPending()) {
        return "the load did not name the file in the title";
    }
    return std::nullopt;
}

std::optional<std::string> RunEditSequence(std::span<const std::uint8_t> bytes) {
    EditSequence sequence;
    ByteChooser chooser(bytes);
    // Exhaustion is checked only before each edit, so the last edit may take zeros from past the
    // end.
    for (int step = 0; !chooser.exhausted(); ++step) {
        if (std::optional<std::string> broken = sequence.applyOne(chooser)) {
            return "edit " + std::to_string(step) + ": " + *broken;
        }
    }
    return std::nullopt;
}

} // namespace tallimo
