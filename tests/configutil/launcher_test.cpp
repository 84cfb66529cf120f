// Desktop launchers: where they go, what they start, and that desktops accept them.
#include <cstdlib>

#include "configutil/launchers.h"
#include "desktop_entry_reader.h"
#include "foundation/text.h"
#include "platform/posix/desktop_entry.h"
#include "utility_fixture.h"

using namespace configutil;

namespace {
// Wraps the path in single quotes for the shell, turning each ' into '\'' (close the quote, an
// escaped quote, reopen it). So O'Neil becomes 'O'\''Neil'. It then runs the desktop file
// validator with its report sent to stderr and counts only exit status 0 as accepted.
bool Validates(const fs::path& file) {
    std::string quoted = "'";
    for (char c : file.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // The closing quote after the path ends the quoting opened above; ">&2" keeps the validator's
    // output off stdout.
    const std::string command = std::string(DESKTOP_FILE_VALIDATE) + " " + quoted + "' >&2";
    return std::system(command.c_str()) == 0;
}
}  // namespace

class LauncherTest : public UtilityFixture {};

TEST_F(LauncherTest, ExecLineGivesTheGameAndTheExactNameAndDesktopsAcceptTheFile) {
    // The names cover blanks, a dot, accented and non-Latin letters, and characters that the shell
    // and the desktop entry format treat specially: quote, ampersand, semicolon, percent, dollar,
    // backtick, tilde, hash, star, question mark, angle brackets and bar.
    for (const std::string name : {"Kid", "Anna Maria", "Kid.2", "Zoë Ünal", "O'Neil & Co; 50% $HOME `x` ~#*?<>|",
                                   "Ĳsbrand 日本"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(CreateDesktopShortcut(Utf8ToUtf16(name), GameProgramPath()));
        const fs::path file = Launcher(name);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_TRUE(Validates(file));
        // The launcher must be executable by its owner, not only readable.
        EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none);

        const std::string text = ReadText(file);
        EXPECT_EQ(EntryValue(text, "Type"), "Application");
        // SplitExec undoes the Exec line's quoting. Exactly two words shows the whole name,
        // whatever it holds, reached the game as one argument.
        const std::vector<std::string> words = SplitExec(EntryValue(text, "Exec"));
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(words[0], (Root / "program" / "zorvik").string());
        EXPECT_EQ(words[1], name);
        EXPECT_EQ(EntryValue(text, "Path"), (Root / "program").string());
        EXPECT_EQ(EntryValue(text, "Icon"), "zorvik");
        EXPECT_EQ(EntryValue(text, "Categories"), "Game;KidsGame;");
        EXPECT_EQ(EntryValue(text, "StartupWMClass"), "zorvik");
        EXPECT_EQ(EntryValue(text, "Comment"), "Play \"Quorvel!\" with the configuration \"" + name + "\"");
    }
}

TEST_F(LauncherTest, NameTypedInSmallLettersIsCapitalisedInFileNameNotInArgument) {
    // The name " emma " gives the file and the Name entry the trimmed, capitalised "Emma", while
    // Exec passes the text exactly as typed.
    ASSERT_TRUE(CreateDesktopShortcut(u" emma ", GameProgramPath()));
    const std::string text = ReadText(Launcher("Emma"));
    EXPECT_EQ(EntryValue(text, "Name"), "Zorvik for Emma");
    // The argument is the name as given, blanks and all; the game trims it and ignores case.
    EXPECT_EQ(SplitExec(EntryValue(text, "Exec")).at(1), " emma ");
    EXPECT_TRUE(Validates(Launcher("Emma")));
}

TEST_F(LauncherTest, AWriteFailureGivesTheFileAndTheCause) {
    // A folder is put where the launcher file must go, so writing it fails. The failure text must
    // name that path and mention "directory", and the folder must be left in place.
    fs::create_directories(Launcher("Kid") / "inside");  // a folder where the file goes
    std::string failure;
    EXPECT_FALSE(CreateDesktopShortcut(u"Kid", GameProgramPath(), &failure));
    EXPECT_NE(failure.find(Launcher("Kid").string()), std::string::npos) << failure;
    EXPECT_NE(failure.find("directory"), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_directory(Launcher("Kid") / "inside"));
}

TEST_F(LauncherTest, ProgramPathWithReservedCharactersSurvivesQuoting) {
    platform::posix::DesktopLauncher launcher;
    launcher.Name = "Zorvik for Kid";
    // The program path holds a double quote, a backslash, a dollar, a backtick and a percent sign,
    // all of which the Exec line must escape.
    launcher.Program = "/opt/my \"games\"/a\\b $c `d` 100%/zorvik";
    launcher.Arguments = {"Kid"};
    const fs::path file = Desktop() / "odd.desktop";
    std::string failure;
    ASSERT_TRUE(platform::posix::WriteDesktopLauncher(file, launcher, true, failure)) << failure;
    EXPECT_TRUE(Validates(file));
    const std::vector<std::string> words = SplitExec(EntryValue(ReadText(file), "Exec"));
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], launcher.Program.string());
}

TEST_F(LauncherTest, FileNameKeepsTheWholeTrimmedName) {
    // The file name trims blanks but keeps ".2" whole, so "Kid.2" and "Kid" get different
    // launchers; the Exec argument below keeps its blanks.
    EXPECT_EQ(ShortcutPath(u"  Kid  "), Launcher("Kid"));
    EXPECT_EQ(ShortcutPath(u"Kid.2"), Launcher("Kid.2"));
    EXPECT_NE(ShortcutPath(u"Kid.2"), ShortcutPath(u"Kid"));

    ASSERT_TRUE(CreateDesktopShortcut(u" Kid ", GameProgramPath()));
    EXPECT_EQ(SplitExec(EntryValue(ReadText(Launcher("Kid")), "Exec")).at(1), " Kid ");
}

TEST_F(LauncherTest, DefaultAlwaysCountsAsHavingOneAndOthersOnlyWithTheirFile) {
    // Default counts as having a launcher whatever its case or surrounding blanks, with no file
    // needed. Any other name counts only once its file exists, even an empty one made by Touch.
    EXPECT_TRUE(ShortcutExists(u"Default"));
    EXPECT_TRUE(ShortcutExists(u" dEFAULT "));
    EXPECT_FALSE(ShortcutExists(u"Kid"));
    Touch(Launcher("Kid"));
    EXPECT_TRUE(ShortcutExists(u"Kid"));
}

TEST_F(LauncherTest, WithoutDesktopFolderNoLauncherIsWrittenAnywhere) {
    // With no desktop folder, no path is given and creation fails. No file appears in the desktop
    // folder, nor in the working directory as a fallback.
    WithoutDesktop();
    EXPECT_TRUE(ShortcutPath(u"Kid").empty());
    EXPECT_FALSE(CreateDesktopShortcut(u"Kid", GameProgramPath()));
    EXPECT_FALSE(ShortcutExists(u"Kid"));
    EXPECT_TRUE(fs::is_empty(Desktop()));
    EXPECT_FALSE(fs::exists(fs::current_path() / "Zorvik for Kid.desktop"));
}

TEST_F(LauncherTest, NamesTheRuleRefusesHaveNoLauncher) {
    // The refused names are empty, blanks only, a slash, "..", and a double quote; none gets a
    // path or a launcher.
    for (const std::u16string name : {u"", u"   ", u"a/b", u"..", u"say \"hi\""}) {
        EXPECT_TRUE(ShortcutPath(name).empty());
        EXPECT_FALSE(CreateDesktopShortcut(name, GameProgramPath()));
    }
}

TEST_F(LauncherTest, SavedGameKeepsTheWholeNameAndIsFoundRegardlessOfCase) {
    // The saved game path trims the name, keeps ".2" and appends ".qeg". An existing file is found
    // whatever its case, and otherwise the name is capitalised as for the .qel stem.
    EXPECT_EQ(SavedGamePath(u" Kid.2 "), Game() / "Kid.2.qeg");
    Touch(Game() / "kid.qeg");
    EXPECT_EQ(SavedGamePath(u"Kid"), Game() / "kid.qeg");
    EXPECT_EQ(SavedGamePath(u"anna"), Game() / "Anna.qeg");  // the same stem as the .qel file
}
