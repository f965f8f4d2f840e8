// The command line in the user's language: the real program, its catalogs beside it in the build
// tree, run with LANG or LANGUAGE as a user sets them.

#include "cli/programrun.h"
#include "support/tempdir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmend {

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TProgramRun Quillmend(const std::vector<std::string>& args, const std::vector<std::string>& environment)
{
    return RunProgram(QUILLMEND_PROGRAM, args, {}, RLIM_INFINITY, false, environment);
}

// What the program says in one language: an error while it runs, a usage error, a plural form
// said of one and of several, the help, and the core's texts: an error about a file (with its
// name) and the summaries of an export and a restore.
struct TLanguageCase {
    const char* Name;
    std::vector<std::string> Environment;
    const char* NoMailFile; // list --profile of a folder without any
    const char* NoSelection; // export without --deleted, --numbers or --all
    const char* Usage;
    const char* OneByte; // one byte before the first separator line
    const char* FiveBytes;
    const char* Help;
    const char* CannotOpen; // up to the file's name
    const char* Exported; // one message exported, up to the folder's name
    const char* Restored; // one message restored, up to the mail file's name
};

void PrintTo(const TLanguageCase& language, std::ostream* out)
{
    *out << language.Name;
}

class TLanguageTest : public ::testing::TestWithParam<TLanguageCase> {
protected:
    static void SetUpTestSuite()
    {
        // glibc speaks a language named by LANG only when that locale exists: a private copy of
        // de_DE.UTF-8 (LOCPATH), so that no system locale is needed or changed.
        FLocales = new TTempDir;
        const std::string made = (FLocales->Path() / "de_DE.UTF-8").string();
        const TProgramRun localedef = RunProgram("/usr/bin/localedef", { "-i", "de_DE", "-f", "UTF-8", made });
        ASSERT_EQ(localedef.Status, 0) << "localedef (Debian's locales package) made no de_DE.UTF-8: " << localedef.Err;
    }
    static void TearDownTestSuite()
    {
        delete FLocales;
        FLocales = nullptr;
    }
    static std::string LocalePath() { return "LOCPATH=" + FLocales->Path().string(); }

    TTempDir FDir;

private:
    static inline TTempDir* FLocales = nullptr;
};

TEST_P(TLanguageTest, ErrorsUsageErrorsPluralsAndHelpAreInTheLanguage)
{
    const TLanguageCase& language = GetParam();
    std::vector<std::string> environment = language.Environment;
    environment.push_back(LocalePath());
    const std::string mail = FDir.Write("Inbox", "From - Mon Jan 01 00:00:00 2007\nSubject: a\n\nbody\n");
    const std::string oneByte = FDir.Write("One", "\n" + ReadWholeFile(mail));
    const std::string fiveBytes = FDir.Write("Five", "junk\n" + ReadWholeFile(mail));
    FDir.Write("Profile/prefs.js", "");

    const TProgramRun noMailFile = Quillmend({ "list", "--profile", (FDir.Path() / "Profile").string() }, environment);
    EXPECT_EQ(noMailFile.Status, 2);
    EXPECT_THAT(noMailFile.Err, HasSubstr(language.NoMailFile));

    const TProgramRun noSelection = Quillmend({ "export", mail, "--to", FDir.Path().string() }, environment);
    EXPECT_EQ(noSelection.Status, 2);
    EXPECT_THAT(noSelection.Err, StartsWith(std::string("quillmend: ") + language.NoSelection));
    EXPECT_THAT(noSelection.Err, HasSubstr(std::string("\n") + language.Usage + " quillmend export (MAILFILE..."));

    EXPECT_THAT(Quillmend({ "list", oneByte }, environment).Err, HasSubstr(language.OneByte));
    EXPECT_THAT(Quillmend({ "list", fiveBytes }, environment).Err, HasSubstr(language.FiveBytes));

    const TProgramRun help = Quillmend({ "--help" }, environment);
    EXPECT_EQ(help.Status, 0);
    EXPECT_THAT(help.Out, HasSubstr(language.Help));
    // Column names, option names and the commands stay as scripts know them.
    EXPECT_THAT(help.Out, HasSubstr("quillmend list (MAILFILE... | --profile [PATH]) [--deleted]"));
    const TProgramRun list = Quillmend({ "list", mail }, environment);
    EXPECT_EQ(list.Status, 0);
    EXPECT_THAT(list.Out, StartsWith("number\tstatus\tdate\tfrom\tto\tsubject\t"));

    const std::string missing = (FDir.Path() / "Gone").string();
    const TProgramRun cannotOpen = Quillmend({ "list", missing }, environment);
    EXPECT_EQ(cannotOpen.Status, 2);
    EXPECT_THAT(cannotOpen.Err, HasSubstr(language.CannotOpen + missing));

    const std::string out = (FDir.Path() / "out").string();
    std::filesystem::create_directory(out);
    const TProgramRun exported = Quillmend({ "export", mail, "--all", "--to", out }, environment);
    EXPECT_EQ(exported.Status, 0) << exported.Err;
    EXPECT_THAT(exported.Out + exported.Err, HasSubstr(language.Exported + out));
    const std::string restoredFile = (FDir.Path() / "Restored").string();
    const TProgramRun restored = Quillmend({ "restore", mail, "--all", "--to", restoredFile }, environment);
    EXPECT_EQ(restored.Status, 0) << restored.Err;
    EXPECT_THAT(restored.Out + restored.Err, HasSubstr(language.Restored + restoredFile));
}

const char* const kEnglish[] = { "No mail file found in the profile", "Say which messages: --deleted",
    "Usage:", "1 byte of ", "5 bytes of ", "start the window with that mail file open", "Cannot open file \"",
    "1 of 1 messages exported to \"", "1 of 1 messages restored into the mail folder \"" };

INSTANTIATE_TEST_SUITE_P(Languages, TLanguageTest,
    ::testing::Values(TLanguageCase { "English", { "LANG=C" }, kEnglish[0], kEnglish[1], kEnglish[2], kEnglish[3],
                          kEnglish[4], kEnglish[5], kEnglish[6], kEnglish[7], kEnglish[8] },
        // glibc reads LANGUAGE in every locale but plain C.
        TLanguageCase { "EnglishInTheCLocaleWhateverLanguageSays", { "LANG=C", "LANGUAGE=de" }, kEnglish[0],
            kEnglish[1], kEnglish[2], kEnglish[3], kEnglish[4], kEnglish[5], kEnglish[6], kEnglish[7], kEnglish[8] },
        TLanguageCase { "GermanByLang", { "LANG=de_DE.UTF-8" }, "Keine Mail-Datei im Profil",
            "Geben Sie an, welche Nachrichten: --deleted", "Aufruf:", "1 Byte von ", "5 Bytes von ",
            "das Fenster mit dieser Mail-Datei öffnen", "Die Datei „", "1 von 1 Nachricht nach „",
            "1 von 1 Nachricht im Mail-Ordner „" },
        TLanguageCase { "GermanByLanguage", { "LANG=C.UTF-8", "LANGUAGE=de" }, "Keine Mail-Datei im Profil",
            "Geben Sie an, welche Nachrichten: --deleted", "Aufruf:", "1 Byte von ", "5 Bytes von ",
            "das Fenster mit dieser Mail-Datei öffnen", "Die Datei „", "1 von 1 Nachricht nach „",
            "1 von 1 Nachricht im Mail-Ordner „" },
        TLanguageCase { "FrenchFirstOfLanguagesList", { "LANG=C.UTF-8", "LANGUAGE=fr:de" },
            "Aucun fichier de courrier trouvé dans le profil", "Indiquez quels messages\u00a0: --deleted",
            "Utilisation\u00a0:", "1 octet de ", "5 octets de ", "ouvrir la fenêtre avec ce fichier de courrier",
            "Impossible d'ouvrir le fichier «\u00a0", "1 message sur 1 exporté dans «\u00a0",
            "1 message sur 1 restauré dans le dossier de courrier «\u00a0" },
        TLanguageCase { "Spanish", { "LANG=C.UTF-8", "LANGUAGE=es" }, "No se ha encontrado ningún archivo de correo",
            "Indique qué mensajes: --deleted", "Uso:", "1 byte de ", "5 bytes de ",
            "abrir la ventana con ese archivo de correo abierto", "No se puede abrir el archivo «",
            "1 de 1 mensaje exportado a «", "1 de 1 mensaje restaurado en la carpeta de correo «" },
        // A language without a catalog: English.
        TLanguageCase { "EnglishWithoutACatalog", { "LANG=C.UTF-8", "LANGUAGE=pt_BR" }, kEnglish[0], kEnglish[1],
            kEnglish[2], kEnglish[3], kEnglish[4], kEnglish[5], kEnglish[6], kEnglish[7], kEnglish[8] }),
    [](const ::testing::TestParamInfo<TLanguageCase>& info) { return std::string(info.param.Name); });

} // namespace

} // namespace quillmend
