// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrImportExcellDlg (DI_IMPORT_EXCELL): imports machines, products, contractors or employees
// ("TABELA") from a sheet of a spreadsheet file. The user binds the program's columns to the
// sheet's (by hand or from a saved profile), then verifies ("Sprawdz poprawność") or imports
// ("Importuj"): both run every record through the column rules in one transaction of their own,
// which the import commits and the verification rolls back; each record's outcome goes to the log
// on the tab "Wyniki".

#include "uxfrDialog.h"

#include <map>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class TvynImportArkusza;
struct TBladImportu;
struct TCelImportu;

class TfrImportExcellDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrImportExcellDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrImportExcellDlg() override;

    void AfterCreate() override;

    // Adds a program column with an empty binding; an existing key keeps its entries.
    void AddColumn(const QString &klucz, const QString &podpis);
    // The number of records saved and kept; -1 when the code column is not bound. The failures
    // follow the records' lines in the log; an import that refused a record keeps nothing and says
    // so in one message.
    int Importuj(bool import);
    // Cuts value to max characters when trim allows; false when it is too long and may not be cut.
    static bool CheckLength(QString &value, bool trim, int max, bool &trimmed);
    // Appends the length remark of the bound column to line.
    static void Message(bool tooLong, bool trimmed, QString &line, const QString &column, bool import);
    void AddLogMessage(const QString &kontekst, const QString &pole, const QString &tekst);

    void btZatwierdzClick() override;
    void sbSprawdzClick();

    // ---- components ----
    TvynImportArkusza *Arkusz = nullptr;
    QCheckBox *ckTrim = nullptr;
    QPlainTextEdit *meLog = nullptr;
    QPushButton *sbSprawdz = nullptr;
    vyn::widgets::LayoutGroup *lcgKonfiguracja = nullptr;

    // Key to caption, and key to bound sheet column.
    std::map<QString, QString> Podpisy;
    std::map<QString, QString> &Powiazania() const;

private:
    void zbudujUklad();
    void ustawPrzyciski(bool sa);
    void RaportBledow(const std::vector<TBladImportu> &bledy);

    const TCelImportu *m_cel = nullptr;
};
