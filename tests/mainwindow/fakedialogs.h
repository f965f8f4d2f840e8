#pragma once

#include "mainwindow/dialogs.h"

#include <QStringList>
#include <deque>
#include <vector>

// Stands in for every dialog of the main window: answers the open-file dialog from a queue
// (cancel when empty) and records what would have been shown.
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

    QString GetOpenFileName(QWidget*, const TOpenFileDialog& Dialog) override
    {
        OpenFileRequests.push_back(Dialog);
        if (OpenFileAnswers.empty())
            return {};
        QString answer = OpenFileAnswers.front();
        OpenFileAnswers.pop_front();
        return answer;
    }
    void ShowError(QWidget*, const QString& Caption, const QString& Text) override { Errors.push_back({Caption, Text}); }
    void ShowInformation(QWidget*, const QString& Caption, const QString& Text) override
    {
        Informations.push_back({Caption, Text});
    }
    void OpenUrl(const QUrl& Url) override { Urls.push_back(Url); }
};
