// The window in the user's language: the translations embedded in the program are loaded before
// the window is built, its menus, toolbar, filter row, message view, progress window and message
// boxes speak that language, every access key stays unique and nothing is cut off.

#include "support/mailbuilder.h"
#include "widgets/progressdialog.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <filesystem>
#include <map>

namespace quillmend {

namespace {

// The main window built after the translation for Language() was loaded; English again after.
class TTranslatedWindowFixture : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        // English is the sources' own language: no translation to load, the same rules to keep.
        const QLocale locale(QString::fromLatin1(Language()));
        ASSERT_TRUE(App()->LoadTranslations(locale) || locale.language() == QLocale::English);
        TMainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        TMainWindowFixture::TearDown();
        App()->LoadTranslations(QLocale::c());
    }
    virtual const char* Language() const = 0;

    void WaitForMessage() const
    {
        QSignalSpy shown(Form->MessageView(), &TMessageView::MessageShown);
        if (!Form->MessageView()->Parts()) {
            ASSERT_TRUE(shown.wait(10000));
        }
    }
};

class TTranslatedWindowTest : public TTranslatedWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    const char* Language() const override { return GetParam(); }
};

class TGermanWindowTest : public TTranslatedWindowFixture {
protected:
    const char* Language() const override { return "de_DE"; }
};

// Texts with the same access key: "Alt+D" -> {"&Datei", "Nur &gelöschte"}; texts without one are left out.
using TAccessKeys = std::map<QString, QStringList>;
void AddAccessKey(TAccessKeys& Keys, const QString& Text)
{
    const QKeySequence key = QKeySequence::mnemonic(Text);
    if (!key.isEmpty())
        Keys[key.toString()] << Text;
}
void ExpectUnique(const TAccessKeys& Keys, const QString& Where)
{
    for (const auto& [key, texts] : Keys)
        EXPECT_EQ(texts.size(), 1) << Where.toStdString() << ": " << key.toStdString() << " for "
                                   << texts.join(u", ").toStdString();
}

TEST(Translations, EnglishWhenQuillmendHasNoTranslationForTheLanguage)
{
    auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    for (const char* language : { "C", "en_US", "it_IT" }) {
        SCOPED_TRACE(language);
        EXPECT_FALSE(app->LoadTranslations(QLocale(QString::fromLatin1(language))));
        EXPECT_EQ(QCoreApplication::translate("TMainWindow", "&File"), "&File");
        // English's own plural forms: one message, not "1 messages".
        EXPECT_EQ(QCoreApplication::translate("quillmend::TMailFileTree", "%Ln messages", nullptr, 1), "1 message");
        EXPECT_EQ(QCoreApplication::translate("quillmend::TMailFileTree", "%Ln messages", nullptr, 2), "2 messages");
    }
    // A country of its own falls back to the language's translation, and a later language
    // replaces it.
    ASSERT_TRUE(app->LoadTranslations(QLocale(QStringLiteral("de_AT"))));
    EXPECT_EQ(QCoreApplication::translate("TMainWindow", "&File"), "&Datei");
    ASSERT_TRUE(app->LoadTranslations(QLocale(QStringLiteral("es_MX"))));
    EXPECT_EQ(QCoreApplication::translate("TMainWindow", "&File"), "&Archivo");
    EXPECT_FALSE(app->LoadTranslations(QLocale::c()));
    EXPECT_EQ(QCoreApplication::translate("TMainWindow", "&File"), "&File");
}

TEST_P(TTranslatedWindowTest, EveryAccessKeyIsUniqueAndNoCaptionIsCutOff)
{
    // The menu bar's titles share the window's access keys with the filter row; each menu has
    // keys of its own.
    TAccessKeys window;
    for (QAction* menu : Form->menuBar()->actions()) {
        AddAccessKey(window, menu->text());
        TAccessKeys items;
        for (const QAction* item : menu->menu()->actions())
            AddAccessKey(items, item->text());
        EXPECT_FALSE(items.empty());
        ExpectUnique(items, menu->text());
    }
    for (const char* row : { "Filter", "Search" }) {
        for (const QLabel* label : Control<QWidget>(row)->findChildren<QLabel*>())
            AddAccessKey(window, label->text());
        for (const QAbstractButton* button : Control<QWidget>(row)->findChildren<QAbstractButton*>())
            AddAccessKey(window, button->text());
    }
    EXPECT_GE(window.size(), 9u);
    ExpectUnique(window, QStringLiteral("main window"));
    // The list's and the tree's right-click menus.
    for (QWidget* owner : { static_cast<QWidget*>(List()), static_cast<QWidget*>(Tree()) }) {
        TAccessKeys items;
        for (const QAction* item : owner->actions())
            AddAccessKey(items, item->text());
        EXPECT_GE(items.size(), 2u);
        ExpectUnique(items, owner->objectName());
    }

    // Every toolbar button is translated (English: is the source's) and stands whole in the toolbar, at the first size
    // and at the smallest; the filter row's controls get the room their captions need.
    const QStringList english { "Auto Scan For Files", "Open File", "Quick Select All", "Quick Deselect All",
        "Export Selected", "Restore As Mail Folder", "Scan Disk Or Image" };
    const bool sourceLanguage = QLocale(QString::fromLatin1(GetParam())).language() == QLocale::English;
    for (const QSize size : { Form->size(), QSize(800, 500) }) {
        SCOPED_TRACE(size.width());
        Form->resize(size);
        QCoreApplication::processEvents();
        auto* toolbar = Control<QToolBar>("tbMain");
        for (QAction* action : toolbar->actions()) {
            QWidget* button = toolbar->widgetForAction(action);
            SCOPED_TRACE(action->iconText().toStdString());
            EXPECT_EQ(english.contains(action->iconText()), sourceLanguage);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible()) << "in the toolbar's overflow menu";
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
        for (const char* name : { "txtFilterLabel", "chkDecodedSearch", "chkDeletedOnly", "chkOnlyOnDisk",
                 "btnApplyFilter", "btnClearFilter", "chkDateFrom", "chkDateTo", "dtFrom", "dtTo" }) {
            SCOPED_TRACE(name);
            EXPECT_GE(Control<QWidget>(name)->width(), Control<QWidget>(name)->sizeHint().width());
        }
    }
    // The progress window's fixed layout holds its label and its Cancel button whole.
    const TProgressDialog progress({}, {}, true);
    for (const char* name : { "lblActivity", "btnCancel" }) {
        SCOPED_TRACE(name);
        const auto* control = progress.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_GE(control->width(), control->sizeHint().width());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TTranslatedWindowTest, ::testing::Values("en_US", "de_DE", "fr_FR", "es_ES"));

TEST_F(TGermanWindowTest, MenusToolbarMessageViewProgressWindowAndBoxesSpeakGerman)
{
    QStringList menus;
    for (const QAction* menu : Form->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({ "&Datei", "&Bearbeiten", "&Hilfe" }));
    EXPECT_EQ(Control<QToolButton>("sbOpenFile")->text(), "Datei öffnen");
    EXPECT_EQ(Control<QToolButton>("sbExport")->text(), "Exportieren");
    EXPECT_EQ(Control<QAction>("actRestore")->text(), "Als &Mail-Ordner wiederherstellen...");
    EXPECT_EQ(Control<QAction>("actRestore")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(Control<QCheckBox>("chkDeletedOnly")->text(), "Nur &gelöschte");
    EXPECT_EQ(Control<QPushButton>("btnApplyFilter")->text(), "Anwenden");

    // Opening a file shows the real progress window, in German.
    QString caption, label, cancel;
    Dialogs.ProgressFor = [&](const QString& Caption) -> std::unique_ptr<IProgress> {
        auto window = std::make_unique<TProgressDialog>(Caption, QString(), true);
        caption = window->windowTitle();
        label = window->findChild<QLabel*>(QStringLiteral("lblActivity"))->text();
        cancel = window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text();
        return window;
    };
    Open(FixturePath("nested-multipart-with-attachments.mbox"));
    EXPECT_EQ(caption, "Bitte warten – Datei wird eingelesen");
    EXPECT_EQ(label, "Bitte warten …");
    EXPECT_EQ(cancel, "Abbrechen");

    // The tree and the status bar, with the plural form a single message takes.
    const std::string path = FixturePath("nested-multipart-with-attachments.mbox");
    EXPECT_EQ(Tree()->topLevelItem(0)->text(0), "Alle Mail-Dateien");
    ASSERT_NE(Form->FindFileNode(path), nullptr);
    EXPECT_TRUE(Form->FindFileNode(path)->toolTip(0).endsWith("\n1 Nachricht, davon 0 gelöscht"))
        << Form->FindFileNode(path)->toolTip(0).toStdString();
    EXPECT_TRUE(Form->StatusText().endsWith("1 angezeigt / 1 in der Datei / 0 ausgewählt / 0 gelöscht"))
        << Form->StatusText().toStdString();

    // The message view's header fields, tabs and attachments.
    ClickRow(0);
    WaitForMessage();
    QCoreApplication::processEvents(); // lays out the attachment list, shown with the message
    const QString headers = Control<QLabel>("lblHeaders")->text();
    EXPECT_TRUE(headers.contains("<b>Von:</b>")) << headers.toStdString();
    EXPECT_TRUE(headers.contains("<b>Betreff:</b>")) << headers.toStdString();
    EXPECT_EQ(Form->MessageView()->Tabs()->tabText(1), "Quelltext");
    EXPECT_EQ(Control<QPushButton>("btnSaveAll")->text(), "Alle Anhänge speichern...");

    // An attachment saved under a name that is taken: the box that says so, in German.
    auto* attachments = Control<QTreeWidget>("lvAttachments");
    const QList<QTreeWidgetItem*> report = attachments->findItems("report.pdf", Qt::MatchExactly);
    ASSERT_EQ(report.size(), 1);
    attachments->setCurrentItem(report[0]);
    const std::string taken = Dir.Write("report.pdf", "taken");
    Dialogs.SaveFileAnswers.push_back(QString::fromStdString(taken));
    Click(Control<QPushButton>("btnSaveAs"));
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_EQ(Dialogs.Informations[0].Caption, "Anhang speichern");
    EXPECT_TRUE(
        Dialogs.Informations[0].Text.startsWith("Eine Datei dieses Namens gibt es schon; der Anhang wurde als „"))
        << Dialogs.Informations[0].Text.toStdString();

    // The application's own error box.
    RunHandler([] { throw 42; });
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Text, "Ein unerwarteter Fehler ist aufgetreten.");
}

TEST_F(TGermanWindowTest, ColumnHeadersAndTheExportsBoxesSpeakGerman)
{
    Open(FixturePath("deleted-and-server-deleted.mbox"));
    QStringList headers;
    for (int column = 0; column < TFoundEmailsModel::ColumnCount; ++column)
        headers << List()->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers,
        QStringList({ "Nr.", "Datum", "Von", "An", "Betreff", "Status", "Ordner", "Fundstelle", "Kopien",
            "Nur auf Datenträger", "Ende beschädigt" }));
    // A deleted message's status, whole in its column.
    EXPECT_TRUE(Column(TFoundEmailsModel::Status).contains("Gelöscht"));
    EXPECT_GE(List()->columnWidth(TFoundEmailsModel::Status), List()->fontMetrics().horizontalAdvance("Gelöscht"));
    EXPECT_TRUE(Form->StatusText().contains(" s geladen | 6 angezeigt / 6 in der Datei"))
        << Form->StatusText().toStdString();

    // Nothing checked, nothing highlighted: the box says what to do.
    List()->selectionModel()->clear();
    ClickButton("sbExport");
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_EQ(Dialogs.Informations[0].Caption, "Hinweis");
    EXPECT_TRUE(Dialogs.Informations[0].Text.startsWith("Keine Nachricht ist ausgewählt. Wählen Sie"))
        << Dialogs.Informations[0].Text.toStdString();

    // A folder that cannot be written: the window's own error box, with the system's reason.
    ASSERT_TRUE(Form->FoundEmails()->setData(Index(0), Qt::Checked, Qt::CheckStateRole));
    const std::string plainFile = Dir.Write("out/plain", "not a folder");
    Dialogs.FolderAnswers.push_back(plainFile + "/below");
    ClickButton("sbExport");
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Fehler");
    EXPECT_TRUE(Dialogs.Errors[0].Text.startsWith("In den Zielordner kann nicht geschrieben werden."))
        << Dialogs.Errors[0].Text.toStdString();

    // Written: the progress window's caption and the result box's are German.
    QString caption;
    Dialogs.ProgressFor = [&](const QString& Asked) -> std::unique_ptr<IProgress> {
        caption = Asked;
        return nullptr;
    };
    Dialogs.FolderAnswers.push_back(Dir.Path().string());
    Dialogs.OpenFolderAnswers.push_back(false);
    ClickButton("sbExport");
    EXPECT_EQ(caption, "Bitte warten – E-Mails werden exportiert");
    ASSERT_EQ(Dialogs.Results.size(), 1u);
    EXPECT_EQ(Dialogs.Results[0].Caption, "Hinweis");
}

// Thunderbird's special folders and "Local Folders" are shown by their names in the language, in
// the tree and in the Folder column; other folders keep their own names.
TEST_F(TGermanWindowTest, SpecialFoldersAreShownByTheirGermanNames)
{
    const std::string inbox
        = Dir.Write("profile/Mail/Local Folders/Inbox", ReadWholeFile(FixturePath("two-messages.mbox")));
    const std::string work
        = Dir.Write("profile/Mail/Local Folders/Inbox.sbd/Work", ReadWholeFile(FixturePath("two-messages.mbox")));
    const std::string imap
        = Dir.Write("profile/ImapMail/imap.example.com/INBOX", ReadWholeFile(FixturePath("two-messages.mbox")));
    for (const std::string& path : { inbox, work, imap })
        Open(path);
    EXPECT_EQ(Form->FindFileNode(inbox)->parent()->text(0), "Lokale Ordner");
    EXPECT_TRUE(Form->FindFileNode(inbox)->text(0).startsWith("Posteingang"))
        << Form->FindFileNode(inbox)->text(0).toStdString();
    EXPECT_TRUE(Form->FindFileNode(work)->text(0).startsWith("Work"));
    EXPECT_TRUE(Form->FindFileNode(imap)->text(0).startsWith("Posteingang"));
    ClickNode(Form->AllFilesNode());
    const QStringList folders = Column(TFoundEmailsModel::Folder);
    EXPECT_TRUE(folders.contains("Posteingang") && folders.contains("Posteingang/Work"))
        << folders.join(", ").toStdString();
}

// The core's texts, from the catalogs of the command line, follow the window's language: an error
// about a file and an export's result box.
TEST_F(TGermanWindowTest, CoreErrorsAndTheExportResultBoxSpeakGerman)
{
    const std::string missing = (Dir.Path() / "Gone").string();
    Open(missing);
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains(
        QString("Die Datei „%1“ kann nicht geöffnet werden.").arg(QString::fromStdString(missing))))
        << Dialogs.Errors[0].Text.toStdString();

    Open(FixturePath("two-messages.mbox"));
    ASSERT_EQ(Form->Emails().size(), 2u);
    Control<QAction>("actCheckAll")->trigger();
    const std::string out = (Dir.Path() / "out").string();
    std::filesystem::create_directory(out);
    Dialogs.FolderAnswers.push_back(out);
    ClickButton("sbExport");
    ASSERT_EQ(Dialogs.Results.size(), 1u);
    EXPECT_EQ(Dialogs.Results[0].Text,
        QString("2 von 2 Nachrichten wurden nach „%1“ exportiert.").arg(QString::fromStdString(out)));
}

TEST_F(TGermanWindowTest, HelpShowsTheGermanGuideWithItsScreenshots)
{
    Control<QAction>("actHelp")->trigger();
    auto* help = Form->findChild<QTextBrowser*>("txtHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->window()->windowTitle(), "Quillmend-Hilfe");
    const QString guide = help->toPlainText();
    for (const char* words : { "So wird es benutzt", "Die Befehlszeile", "Wo Thunderbird seine Mail-Dateien ablegt",
             "Öffnen Sie die Datei ohne .msf.", "Lokale Ordner", "quillmend list (MAILFILE" })
        EXPECT_TRUE(guide.contains(QString::fromUtf8(words))) << words;
    EXPECT_FALSE(guide.contains(QLatin1String("Using it")));
    // Every screenshot the German text names is found in the program's resources.
    QStringList images;
    QTextDocument* document = help->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part)
            if (part.fragment().charFormat().isImageFormat()) {
                const QString name = part.fragment().charFormat().toImageFormat().name();
                images << name;
                EXPECT_FALSE(document->resource(QTextDocument::ImageResource, name).value<QImage>().isNull())
                    << name.toStdString();
            }
    EXPECT_EQ(images, QStringList({ "docs/main-window.png", "docs/all-mail-files.png", "docs/disk-scan.png" }));
}

} // namespace

} // namespace quillmend
