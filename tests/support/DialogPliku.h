// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog of the program answered by the test, for the imports that ask for their file.

#include "FileDialog.h"

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace vyn::test {

// The program's file dialog answering a path in a folder of its own (the statement's, unless set) or
// cancelling; what it was asked.
struct DialogPliku
{
    DialogPliku()
    {
        stary = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &r) {
            zadania.push_back(r);
            return anuluj ? QString() : sciezka;
        });
    }
    ~DialogPliku() { vyn::rtl::setFileDialogFunction(stary); }
    DialogPliku(const DialogPliku &) = delete;
    DialogPliku &operator=(const DialogPliku &) = delete;

    QTemporaryDir folder;
    QString sciezka = folder.filePath(QStringLiteral("wyciag.csv"));
    bool anuluj = false;
    std::vector<vyn::rtl::FileDialogRequest> zadania;
    vyn::rtl::FileDialogFunction stary;
};

}   // namespace vyn::test
