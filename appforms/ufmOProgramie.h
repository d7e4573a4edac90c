// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOProgramie: the about page of MI_OPROGRAMIE. The program's caption and version, the link to
// the maker's home page (PRN_WWW), the help button and the problem-report button, which opens the
// maker's help-desk form (PRN_WWW_ZGLOSZENIA) filled in with the firm, its e-mail and the version.
// Addresses go to the system browser only as http or https (TfmPrzegladarkaWWW::OtworzAdresWww).

#include "pkgXTarvo_export.h"
#include "uvynFrame.h"

#include <map>

class QLabel;
class QPushButton;

class PKGXTARVO_EXPORT TfmOProgramie : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    // Both forms insert "TITLE" = " · O PROGRAMIE · " unless the opener gave one.
    TfmOProgramie(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOProgramie(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOProgramie() override;

    // The caption, the version, and the firm's name and contact person when contractors exist.
    void AfterCreate() override;

    // The help-desk form's address for a new report, its values percent-encoded.
    QString AdresZgloszenia() const;

    void laWwwClick();
    void btPomocClick();
    void btZglosProblemClick();

    QLabel *laNazwa = nullptr;
    QLabel *laWersja = nullptr;
    QLabel *laWww = nullptr;
    QPushButton *btPomoc = nullptr;
    QPushButton *btZglosProblem = nullptr;
    QLabel *laFirma = nullptr;
    QLabel *laOsoba = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void zbuduj();
};
