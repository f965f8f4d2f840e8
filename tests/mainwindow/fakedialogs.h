#pragma once

#include "mainwindow/dialogs.h"
#include "widgets/progressdialog.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillmend {

// A job's progress as a test scripts it: the user asks to stop once the job has asked
// CancelAfter times (a job asks before each message), or a step of the job fails after ThrowAfter
// steps, as a read error in the middle of the job would.
class TScriptedProgress : public IProgress {
public:
    static constexpr int64_t kNever = -1;
    explicit TScriptedProgress(int64_t CancelAfter, int64_t ThrowAfter = kNever)
        : FCancelAfter(CancelAfter)
        , FThrowAfter(ThrowAfter)
    {
    }
    void Open(const std::string&, int64_t) override { }
    void Step(int64_t) override
    {
        if (FThrowAfter != kNever && FSteps++ >= FThrowAfter)
            throw std::runtime_error("The disk could not be read.");
    }
    void Label(const std::string&) override { }
    bool Cancelled() override { return FCancelAfter != kNever && FAsked++ >= FCancelAfter; }
    void Close() noexcept override { }
    void ProcessMessages() override { }

private:
    int64_t FCancelAfter;
    int64_t FThrowAfter;
    int64_t FAsked = 0;
    int64_t FSteps = 0;
};

// Stands in for every dialog of the main window: answers the open-file dialog and the folder
// chooser from queues (cancel when empty) and records what would have been shown. Progress
// windows are the real ones unless a test hands in its own.
class TFakeDialogs : public IDialogs {
public:
    struct TMessage {
        QString Caption;
        QString Text;
    };

    std::deque<QString> OpenFileAnswers;
    std::vector<TOpenFileDialog> OpenFileRequests;
    std::vector<TMessage> Errors;
    std::vector<TMessage> Informations;
    std::vector<QUrl> Urls;

    struct TFolderRequest {
        QString Title;
        std::string InitialFolder;
        bool AllowNewFolder = false;
    };
    std::deque<std::string> FolderAnswers;
    std::vector<TFolderRequest> FolderRequests;
    // Runs when the folder chooser is asked, before it answers.
    std::function<void()> OnSelectFolder;

    // Questions answer from a queue (No when empty); choices too (cancel when empty).
    std::deque<bool> YesNoAnswers;
    std::vector<TMessage> Questions;
    struct TChoiceRequest {
        QString Caption;
        QStringList Items;
    };
    std::deque<int> ChoiceAnswers;
    std::vector<TChoiceRequest> ChoiceRequests;

    // Makes the progress of the job whose window has this caption; null: the real window.
    std::function<std::unique_ptr<IProgress>(const QString& Caption)> ProgressFor;

    // The job whose window has Caption stops as TScriptedProgress says.
    void ScriptProgress(const QString& Caption, int64_t CancelAfter, int64_t ThrowAfter = TScriptedProgress::kNever)
    {
        ProgressFor = [=](const QString& Asked) -> std::unique_ptr<IProgress> {
            if (Asked != Caption)
                return nullptr;
            return std::make_unique<TScriptedProgress>(CancelAfter, ThrowAfter);
        };
    }

    std::unique_ptr<IProgress> NewProgress(const QString& Caption, const QString& Label, bool Cancellable) override
    {
        if (ProgressFor)
            if (std::unique_ptr<IProgress> progress = ProgressFor(Caption))
                return progress;
        return std::make_unique<TProgressDialog>(Caption, Label, Cancellable);
    }

    QString GetOpenFileName(QWidget*, const TOpenFileDialog& Dialog) override
    {
        OpenFileRequests.push_back(Dialog);
        if (OpenFileAnswers.empty())
            return {};
        QString answer = OpenFileAnswers.front();
        OpenFileAnswers.pop_front();
        return answer;
    }
    void ShowError(QWidget*, const QString& Caption, const QString& Text) override
    {
        Errors.push_back({ Caption, Text });
    }
    void ShowInformation(QWidget*, const QString& Caption, const QString& Text) override
    {
        Informations.push_back({ Caption, Text });
    }
    void OpenUrl(const QUrl& Url) override { Urls.push_back(Url); }
    // A result box is recorded as an error or information box too; "Open Folder" is pressed as
    // OpenFolderAnswers says (not when empty).
    std::vector<TMessage> Results;
    std::deque<bool> OpenFolderAnswers;
    bool ShowResult(QWidget* Parent, const QString& Caption, const QString& Text, bool Error) override
    {
        Results.push_back({ Caption, Text });
        IDialogs::ShowResult(Parent, Caption, Text, Error);
        if (OpenFolderAnswers.empty())
            return false;
        const bool answer = OpenFolderAnswers.front();
        OpenFolderAnswers.pop_front();
        return answer;
    }
    std::deque<QString> SaveFileAnswers;
    std::vector<QString> SaveFileRequests; // the suggested paths
    QString GetSaveFileName(QWidget*, const QString&, const QString& Suggested) override
    {
        SaveFileRequests.push_back(Suggested);
        if (SaveFileAnswers.empty())
            return {};
        QString answer = SaveFileAnswers.front();
        SaveFileAnswers.pop_front();
        return answer;
    }
    std::string SelectFolder(const QString& Title, const std::string& InitialFolder, bool AllowNewFolder) override
    {
        FolderRequests.push_back({ Title, InitialFolder, AllowNewFolder });
        if (OnSelectFolder)
            OnSelectFolder();
        if (FolderAnswers.empty())
            return {};
        std::string answer = FolderAnswers.front();
        FolderAnswers.pop_front();
        return answer;
    }
    bool AskYesNo(QWidget*, const QString& Caption, const QString& Text) override
    {
        Questions.push_back({ Caption, Text });
        if (YesNoAnswers.empty())
            return false;
        const bool answer = YesNoAnswers.front();
        YesNoAnswers.pop_front();
        return answer;
    }
    int ChooseItem(QWidget*, const QString& Caption, const QString&, const QStringList& Items) override
    {
        ChoiceRequests.push_back({ Caption, Items });
        if (ChoiceAnswers.empty())
            return -1;
        const int answer = ChoiceAnswers.front();
        ChoiceAnswers.pop_front();
        return answer;
    }
};

} // namespace quillmend
