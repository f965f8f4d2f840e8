#pragma once

#include "mainwindow/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quillmend {

// Stands in for every dialog of the main window: answers the open-file dialog and the folder
// chooser from queues (cancel when empty) and records what would have been shown.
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
