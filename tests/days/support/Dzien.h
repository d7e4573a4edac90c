// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day tests' fixture: the program as a new firm meets it. The first call of okno() runs the
// program's own first start in a private TARVO_HOME (the database made by the first-start dialogs,
// the administrator's password set, the workstation registered, the login typed) and leaves the
// logged-in main window open for every test of the program; it closes when the tests end. A walk
// then goes as a user goes:
//
//     TxfmListaBazowa *lista = dzien::otworz({"Sprzedaż", "Rejestry VAT"});   // menu or bar
//     DialogAnswers odpowiedzi;                                              // the form it opens
//     odpowiedzi.then([](QWidget *f) { dzien::wypelnij(f, {{"edKod", "A1"}}); });
//     dzien::nacisnij(lista, "sbDodaj");
//     EXPECT_EQ(dzien::wiersze(lista).front().value("Kod"), "A1");
//     dzien::Wydruk wydruk;  ...print...  wydruk.tekst()                      // the PDF's text
//
// The tests share one database: each walk makes its own contractors and goods under codes of its
// own, so the walks pass in any order. Dialogs are answered by DialogAnswers / ModalDriver.

#include "DialogAnswers.h"
#include "FbTypes.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

class QWidget;
class TfrMain;

// Texts as gtest prints them in a failure.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
class TxfmListaBazowa;

namespace vyn::report {
class PreparedReport;
}

namespace dzien {

// The administrator's login and password of the first start.
inline const QString kAdministrator = QStringLiteral("ADMIN");
inline const QString kHaslo = QStringLiteral("Dzien.Handlu1");

// The logged-in main window (the first start on the first call); a failed start fails the test
// and every later call.
TfrMain &okno();
bool uruchomiony();

// Every message the program showed since the start, expecting: a walk names the questions a step
// asks (komunikaty().expect(...) or answer(...)) and reads back the other boxes (texts()); a box
// neither named nor read back fails the test at its end, an unnamed question at once.
MessageRecorder &komunikaty();

// Triggers the main menu item or clicks the navigation link whose captions are the path (case and
// "&" ignored; the menu is tried first): {"Kartoteki", "Sprzedaż", "Rejestry VAT"} or
// {"Sprzedaż", "Rejestry VAT"}. The list of the current tab afterwards, null when none opened or the
// item is not offered (hidden, disabled, no link shown).
TxfmListaBazowa *otworz(const QStringList &sciezka);

// Clicks the visible, enabled button of that object name (or caption) in the window as the mouse
// does (the button takes the focus); false when there is none.
bool nacisnij(QWidget *okno, const QString &przycisk);

// Triggers the visible, enabled action of that object name (or text) among the window's actions:
// an item of a list button's menu; false when there is none.
bool wybierz(QWidget *okno, const QString &akcja);

// Sets the editors of those object names, in order, as a user's input does (the editor's own
// change handling runs), then presses the save button; false (and a test failure) when an editor
// or the button is missing.
using Pola = std::vector<std::pair<QString, QVariant>>;
bool wypelnij(QWidget *formularz, const Pola &pola, const QString &zapisz = QStringLiteral("btZatwierdz"));
// The same without saving.
bool ustaw(QWidget *formularz, const Pola &pola);

// The data rows of a list as the grid shows them: column caption (the component name for a column
// without one) → display text, the visible columns only.
using Wiersz = QMap<QString, QString>;
QList<Wiersz> wiersze(TxfmListaBazowa *lista);
// The list read again from the database, as "Odśwież" does; then its rows.
QList<Wiersz> odswiezone(TxfmListaBazowa *lista);

// The first value of a query (bound parameters) through a second attachment of the day's database,
// as another workstation sees it: what the program committed.
QString zBazy(const QString &sql, const QVariantList &parametry = {});
// The program's database, for an attachment of another workstation's.
vyn::fb::FbConnectParams parametryBazy();
// Every row of such a query, its columns joined by " | ".
QStringList wierszeZBazy(const QString &sql, const QVariantList &parametry = {});
// A statement through that attachment, committed: rows a walk needs and no step of it is about
// (goods with their VAT rates); false, with a test failure, when it is refused.
bool wykonaj(const QString &sql, const QVariantList &parametry = {});

// Goods kept in stock, named "Towar <kod>", at that VAT rate for sale and purchase (the built-in
// rates: 1 23 %, 2 8 %, 3 5 %), written by wykonaj(); their key.
QString towar(const QString &kod, int stawkaVat);

// The ERROR lines the program's log wrote while the object lived (the main window's log memo gets
// nothing meanwhile).
class Log
{
public:
    Log();
    ~Log();
    QStringList bledy() const;

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
};

// Catches every report the program previews or prints while it lives: a preview is shown and
// closed by the user, a print goes to no printer. tekst() is the text of the last one written to PDF
// (`pdftotext -layout`), the file kept in the working folder under the name given.
class Wydruk
{
public:
    Wydruk();
    ~Wydruk();
    int podgladow() const;
    int wydrukow() const;
    // The last report caught (previewed or printed); empty text when none.
    QString tekst(const QString &nazwaPliku = QStringLiteral("wydruk")) const;

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
};

// The list frame a list window shows, or null for another window.
TxfmListaBazowa *ramka(QWidget *okno);

// Runs a command with each modal window it opens answered by the step of its class (the class of
// the list frame it shows, else its own), in whatever order the program opens them; each window is
// noted in okna() as "class: title" and photographed (name_NN_class.png). A window without a step
// is noted "(nieznane)" and rejected.
class Okna
{
public:
    using Krok = std::function<void(QWidget *okno)>;
    Okna &krok(const QString &klasa, Krok krok);
    // The steps are kept for the next run; the notes start again.
    void przebieg(const QString &nazwa, const std::function<void()> &polecenie);
    const QStringList &okna() const { return m_okna; }
    int nieodpowiedziane() const { return m_nieodpowiedziane; }

private:
    std::map<QString, Krok> m_kroki;
    QStringList m_okna;
    int m_nieodpowiedziane = 0;
};

// A picture of the widget in the working folder (name.png), to look at.
void zdjecie(QWidget *okno, const QString &nazwa);

}   // namespace dzien
