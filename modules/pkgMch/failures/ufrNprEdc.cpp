// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrNprEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"

#include <QDateTime>

namespace w = vyn::widgets;
using w::LayoutGroup;

namespace {

// Builds the edit form of a repair from three small tables that describe its pickers, moments and
// texts. The constructor creates the editors and files them in m_kontrolki under their column
// names; PrzypiszKontrolki later finds them there, wraps them in database controls and registers
// these with the base. Pickers are also kept in m_wybory, through which Wybierz sets the chosen
// record. A column name must therefore be the same in all these steps.
const QString kOpis = QStringLiteral("opis...");

// A picker: its column, the name after "edFk_", the caption, the identifier chosen from, the system
// record of its default (none: "0") and whether it takes an active employee only.
struct TWybor
{
    const char *pole;
    const char *nazwa;
    const char *etykieta;
    int slownik;
    const char *domyslny;
    bool pracownik;
};

// The constructor places these rows by index (0 on top, 1 with the repair, 2 and 3 with the
// report), so a changed order moves fields on the form. PrzypiszKontrolki and opisWyboru go by
// column name and do not depend on it.
const TWybor kWybory[] = {
    {"FK_MSZ", "Msz", "Maszyna", IDX("MI_MSZ"), nullptr, false},
    {"FK_KNT", "Knt", "Firma naprawiająca", IDX("MI_KNT"), "KNT_NIEOKRESLONY", false},
    {"FK_PRC_ZGLASZAJACY", "Prc_Zglaszajacy", "Zgłaszający", IDX("MI_PRC"), "PRC_NIEOKRESLONY", true},
    {"FK_PRC_PRZYJMUJACY", "Prc_Przyjmujacy", "Przyjmujący", IDX("MI_PRC"), "PRC_NIEOKRESLONY", true},
};

// A moment: its date and time columns (no time: null), the names after "dt" and the caption.
struct TChwila
{
    const char *data;
    const char *godzina;
    const char *nazwaDaty;
    const char *nazwaGodziny;
    const char *etykieta;
};

// Also placed by index: 0, 1 and 4 stand in the repair column, 2 and 3 in the report column. The
// last row has no time, so it gets a date editor alone.
const TChwila kChwile[] = {
    {"DATA_NAPRAWY", "GODZINA_NAPRAWY", "Data_Naprawy", "Godzina_Naprawy", "Data wykonania"},
    {"DATA_USZKODZENIA", "GODZINA_USZKODZENIA", "Data_Uszkodzenia", "Godzina_Uszkodzenia", "Data uszkodzenia"},
    {"DATA_ZGLOSZENIA", "GODZINA_ZGLOSZENIA", "Data_Zgloszenia", "Godzina_Zgloszenia", "Data zgłoszenia"},
    {"DATA_PRZYJECIA", "GODZINA_PRZYJECIA", "Data_Przyjecia", "Godzina_Przyjecia", "Data przyjęcia"},
    {"DATA_GWAR", nullptr, "Data_Gwar", nullptr, "Data gwarancji"},
};

// The three texts, each on a tab of its own: column, name after "me", tab caption.
struct TTekst
{
    const char *pole;
    const char *nazwa;
    const char *etykieta;
};

const TTekst kTeksty[] = {
    {"PRZYCZ_NAPR", "Przycz_Napr", "Przyczyna naprawy"},
    {"RODZ_NAPR", "Rodz_Napr", "Rodzaj naprawy"},
    {"UWAGI", "Uwagi", "Uwagi"},
};

QString tekst(const char *t)
{
    return QString::fromUtf8(t);
}

// Null for a column that is not a picker; Wybierz relies on that to ignore it.
const TWybor *opisWyboru(const QString &pole)
{
    for (const TWybor &w : kWybory)
        if (pole == QLatin1String(w.pole))
            return &w;
    return nullptr;
}

LayoutGroup *kolumnaNprEdc(const char *nazwa)
{
    return new LayoutGroup(QLatin1String(nazwa), LayoutGroup::Vertical);
}

}   // namespace

TfrNprEdc::TfrNprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    // Creates a picker and connects its button. FK_KNT, for example, becomes the editor
    // "edFk_Knt", filed under "FK_KNT".
    const auto wybor = [this](LayoutGroup *grupa, const TWybor &opis) {
        const QString nazwa = QStringLiteral("Fk_") + QLatin1String(opis.nazwa);
        auto *edytor = mch::Edytor<w::ButtonEdit>(QStringLiteral("ed") + nazwa, w::EditKind::ButtonEdit, 1);
        mch::Pozycja(grupa, nazwa, tekst(opis.etykieta), edytor);
        const QString pole = QLatin1String(opis.pole);
        // The column name is captured by value because the click comes long after the
        // constructor's locals are gone.
        connect(edytor, &w::EditorWidget::buttonClicked, this, [this, pole](int i) { Wybierz(pole, i); });
        m_kontrolki[pole] = edytor;
    };
    const auto chwila = [this](LayoutGroup *grupa, const TChwila &opis) {
        const QString nazwaDaty = QStringLiteral("dt") + QLatin1String(opis.nazwaDaty);
        // Without a time column only the date is created and filed, so PrzypiszKontrolki must skip
        // the time under the same condition.
        if (!opis.godzina) {
            auto *data = mch::Edytor<w::DateEdit>(nazwaDaty, w::EditKind::Date);
            mch::Pozycja(grupa, QLatin1String(opis.nazwaDaty), tekst(opis.etykieta), data);
            m_kontrolki[QLatin1String(opis.data)] = data;
            return;
        }
        // DataICzas fills in both pointers, which are then filed under separate columns: one
        // moment on the form is two fields of the record.
        w::DateEdit *data = nullptr;
        w::TimeEdit *czas = nullptr;
        mch::DataICzas(grupa, nazwaDaty, QStringLiteral("dt") + QLatin1String(opis.nazwaGodziny), tekst(opis.etykieta),
                       data, czas);
        m_kontrolki[QLatin1String(opis.data)] = data;
        m_kontrolki[QLatin1String(opis.godzina)] = czas;
    };

    wybor(lcgMainControls, kWybory[0]);
    auto *kolumny = new LayoutGroup(QStringLiteral("lcgKolumny"), LayoutGroup::Horizontal);
    LayoutGroup *naprawa = kolumnaNprEdc("lcgNaprawa");
    LayoutGroup *zgloszenie = kolumnaNprEdc("lcgZgloszenie");
    chwila(naprawa, kChwile[0]);
    chwila(naprawa, kChwile[1]);
    wybor(naprawa, kWybory[1]);
    auto *koszt = mch::Edytor<w::CalcEdit>(QStringLiteral("meKoszt_Napr"), w::EditKind::Calc);
    mch::Pozycja(naprawa, QStringLiteral("Koszt_Napr"), QStringLiteral("Koszt"), koszt);
    m_kontrolki[QStringLiteral("KOSZT_NAPR")] = koszt;
    auto *faktura = mch::Edytor<w::TextEdit>(QStringLiteral("edNr_Fakt_Napr"), w::EditKind::Text);
    mch::Pozycja(naprawa, QStringLiteral("Nr_Fakt_Napr"), QStringLiteral("Numer faktury"), faktura);
    m_kontrolki[QStringLiteral("NR_FAKT_NAPR")] = faktura;
    chwila(naprawa, kChwile[4]);
    wybor(zgloszenie, kWybory[2]);
    chwila(zgloszenie, kChwile[2]);
    wybor(zgloszenie, kWybory[3]);
    chwila(zgloszenie, kChwile[3]);
    kolumny->addItem(naprawa, 1);
    kolumny->addItem(zgloszenie, 1);
    lcgMainControls->addItem(kolumny);

    // The memos share one tabbed group below the two columns, so the long texts take the room of
    // one.
    auto *zakladki = new LayoutGroup(QStringLiteral("lcgZakladki"), LayoutGroup::Tabbed);
    for (const TTekst &t : kTeksty) {
        auto *memo = mch::Edytor<w::MemoEdit>(QStringLiteral("me") + QLatin1String(t.nazwa), w::EditKind::Memo);
        auto *strona = new w::LayoutItem(QStringLiteral("lci") + QLatin1String(t.nazwa), tekst(t.etykieta), memo);
        strona->setCaptionVisible(false);   // the tab shows the caption
        zakladki->addItem(strona);
        m_kontrolki[QLatin1String(t.pole)] = memo;
    }
    lcgMainControls->addItem(zakladki, 1);
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA NAPRAWY · ") : QStringLiteral(" · NOWA NAPRAWA · "));
}

// Needs the constructor to have filed an editor under every column used here. The casts are
// unchecked, so an editor's type must be changed in both places together.
void TfrNprEdc::PrzypiszKontrolki()
{
    // Taken once, so all the dates and times are given the same moment.
    const QDateTime teraz = QDateTime::currentDateTime();
    TvynDbControlLinks2 m;
    for (const TWybor &opis : kWybory) {
        const QString pole = QLatin1String(opis.pole);
        // The default is the key of the named system record; the machine has none and starts from
        // "0", meaning that no object is chosen yet.
        const QString domyslny =
            opis.domyslny ? QString::number(AppLog::System(QLatin1String(opis.domyslny))) : QStringLiteral("0");
        auto *wybor = new TvynEditId2(static_cast<w::ButtonEdit *>(m_kontrolki.at(pole)), domyslny);
        // The table behind a picker comes from AppIF; without it the picker is still registered,
        // but no view is set.
        if (AppIF)
            wybor->SetView(AppIF->Tables.Val(opis.slownik), QStringLiteral("KOD"), QString());
        // Kept besides the registration because Wybierz needs the picker itself to change its
        // record.
        m_wybory[pole] = wybor;
        m[pole] = {wybor, kOpis, 10, true};
    }
    for (const TChwila &opis : kChwile) {
        const QString data = QLatin1String(opis.data);
        // A date or time defaults to null, so a moment that is not known can stay empty.
        m[data] = {new TvynDbControl2(static_cast<w::DateEdit *>(m_kontrolki.at(data)), AppLog::kNull, teraz), kOpis, 0,
                   true};
        if (opis.godzina) {
            const QString godzina = QLatin1String(opis.godzina);
            m[godzina] = {new TvynDbControl2(static_cast<w::TimeEdit *>(m_kontrolki.at(godzina)), AppLog::kNull, teraz),
                          kOpis, 0, true};
        }
    }
    for (const TTekst &t : kTeksty) {
        const QString kolumna = QLatin1String(t.pole);
        m[kolumna] = {new TvynDbControl2(static_cast<w::MemoEdit *>(m_kontrolki.at(kolumna)), QString(), 0), kOpis, 500,
                      true};
    }
    // The cost defaults to "0", whereas the invoice number and the texts default to an empty
    // string.
    m[QStringLiteral("KOSZT_NAPR")] = {
        new TvynDbControl2(static_cast<w::CalcEdit *>(m_kontrolki.at(QStringLiteral("KOSZT_NAPR"))),
                           QStringLiteral("0"), 0),
        kOpis, 18, true};
    m[QStringLiteral("NR_FAKT_NAPR")] = {
        new TvynDbControl2(static_cast<w::TextEdit *>(m_kontrolki.at(QStringLiteral("NR_FAKT_NAPR"))), QString(), 0),
        kOpis, 50, true};
    // Called last, when the map holds all the fields.
    RejestrujKontrolki(&m);
}

// Opens the chooser for a picker's column and takes over the result. Only button 0 does this;
// other buttons and unknown columns are ignored.
void TfrNprEdc::Wybierz(const QString &pole, int przycisk)
{
    const TWybor *opis = opisWyboru(pole);
    const auto wybor = m_wybory.find(pole);
    if (przycisk != 0 || !opis || wybor == m_wybory.end())
        return;
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    // Employee pickers ask the chooser for active employees only; the other two show their lists
    // without that limit.
    if (opis->pracownik)
        params[QStringLiteral("TYLKO_AKTYWNI")] = QStringLiteral("1");
    const int id = mch::Wybierz(opis->slownik, params, this);
    // A cancelled chooser leaves the earlier choice in place. An employee is checked once more
    // after the choice, so an inactive one is not taken even if the chooser returns it.
    if (id <= 0 || (opis->pracownik && !mch::PracownikAktywny(id)))
        return;
    // The change goes through the database control and not the editor, so that the record's key
    // changes with it.
    wybor->second->ChangeId(id);
}

#include "moc_ufrNprEdc.cpp"
