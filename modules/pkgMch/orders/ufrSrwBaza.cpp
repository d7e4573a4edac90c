// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrwBaza.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMchFormularz.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QDateTime>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
namespace w = vyn::widgets;

namespace {

// Builds the edit form of a service order from two tables given to the constructor, one of fields
// and one of tabs. The constructor makes the editors and keeps them by field name in m_uklad;
// PrzypiszKontrolki later links the same editors to the record, and RamkiZalezne puts the
// dependent lists into the prepared tab items. The pickers open a list and take the chosen ID. The
// failure group shows the report whose number the order holds and offers its values to empty
// pickers. The flag wypelniane marks values set by code, so that they do not count as the user's
// changes.
const QString kOpisSrwBaza = QStringLiteral("opis...");
const QString kZgloszenieSrwBaza = QStringLiteral("FK_SRW_SZG");
const QString kFormatDaty = QStringLiteral("yyyy-MM-dd hh:mm");

QString tekstSrwBaza(const char *t)
{
    return QString::fromUtf8(t);
}

// The failure report's values the order's pickers take when they are empty.
const std::pair<const char *, const char *> kZZgloszeniaSrwBaza[] = {
    {"FK_SZG_DZL", "FK_SRW_DZL_AWARIA"},
    {"FK_SZG_PAW", "FK_SRW_PAW"},
    {"FK_SZG_SAW", "FK_SRW_SAW"},
};

// The status items of the execution form, in their order.
const std::pair<int, const char *> kStatusySrwBaza[] = {{1, "W realizacji"}, {2, "Wykonane"}, {3, "Anulowane"}};

// The editor shows date and time in one field and is read-only, as the failure report is not
// edited here.
w::DateEdit *dataZGodzina(const QString &nazwa)
{
    return mch::Edytor<w::DateEdit>(nazwa, w::EditKind::Date, [](w::EditProperties &e) {
        e.dateKind = w::DateKind::DateTime;
        e.dateDisplayFormat = kFormatDaty;
        e.readOnly = true;
    });
}

}   // namespace

// The editors by field name, the failure group's own controls, the tabs.
struct TfrSrwBaza::Uklad
{
    // Holds one editor per row of the field table, keyed by the database field; for a date with
    // time it is the date half.
    std::map<QString, QWidget *> edytory;
    // The time half of such a field, under the same key as its date.
    std::map<QString, w::TimeEdit *> godziny;
    // Filled in PrzypiszKontrolki and not in the constructor, so Wybor returns null for any field
    // before that.
    std::map<QString, TvynEditId2 *> wybory;
    LayoutGroup *awaria = nullptr;   // the folding part of the failure group
    QToolButton *naglowekAwarii = nullptr;
    w::TextEdit *zglosil = nullptr;
    w::DateEdit *dataZgloszenia = nullptr;
    w::DateEdit *dataZatrzymania = nullptr;
    w::MemoEdit *opis = nullptr;
    LayoutGroup *zakladki = nullptr;
    // True while code fills the controls. The change handler of FK_SRW_DZL_AWARIA then stays
    // silent.
    bool wypelniane = false;
};

// The spans only refer to the tables and do not copy them. PrzypiszKontrolki, RamkiZalezne and
// Wybierz read them long after the constructor, so the tables must live as long as the form;
// static arrays do.
TfrSrwBaza::TfrSrwBaza(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner,
                       std::span<const Pole> pola, std::span<const Zakladka> zakladki, const QString &grupaAwarii)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_grupaAwarii(grupaAwarii),
      m_pola(pola),
      m_zakladki(zakladki),
      m_uklad(std::make_unique<Uklad>())
{
    zbudujUklad();
}

TfrSrwBaza::~TfrSrwBaza() = default;

void TfrSrwBaza::zbudujUklad()
{
    auto *obiekt = new LayoutGroup(QStringLiteral("lcgObiekt"), LayoutGroup::Horizontal);
    auto *kolumny = new LayoutGroup(QStringLiteral("lcgKolumny"), LayoutGroup::Horizontal);
    auto *kolumna1 = new LayoutGroup(QStringLiteral("lcgKolumna1"), LayoutGroup::Vertical);
    auto *kolumna2 = new LayoutGroup(QStringLiteral("lcgKolumna2"), LayoutGroup::Vertical);
    auto *awaria = new LayoutGroup(QStringLiteral("lcgAwaria"), LayoutGroup::Vertical);
    m_uklad->awaria = new LayoutGroup(QStringLiteral("lcgAwariaTresc"), LayoutGroup::Vertical);
    auto *uwagi = new LayoutGroup(QStringLiteral("lcgUwagi"), LayoutGroup::Vertical);
    uwagi->setCaption(QStringLiteral("Uwagi"));
    // A place used in the field table must have its group here, because at() throws for a missing
    // one.
    const std::map<Miejsce, LayoutGroup *> grupy = {{Miejsce::Naglowek, obiekt},
                                                    {Miejsce::Kolumna1, kolumna1},
                                                    {Miejsce::Kolumna2, kolumna2},
                                                    {Miejsce::Awaria, m_uklad->awaria},
                                                    {Miejsce::Uwagi, uwagi}};
    for (const Pole &p : m_pola) {
        const QString pole = QString::fromLatin1(p.pole);
        const QString nazwa = QString::fromLatin1(p.nazwa);
        LayoutGroup *grupa = grupy.at(p.miejsce);
        QWidget *edytor = nullptr;
        switch (p.kontrolka) {
        case Kontrolka::Wybor:
        case Kontrolka::WyborBezPrzyciskow:
            // A full picker gets two buttons, which Wybierz reads as 0 to open the list and 1 to
            // clear; the other kind gets none.
            edytor = mch::Edytor<w::ButtonEdit>(QStringLiteral("be") + nazwa, w::EditKind::ButtonEdit,
                                                p.kontrolka == Kontrolka::Wybor ? 2 : 0);
            break;
        case Kontrolka::Tekst:
        case Kontrolka::TekstDoOdczytu:
            edytor = mch::Edytor<w::TextEdit>(QStringLiteral("ed") + nazwa, w::EditKind::Text);
            static_cast<w::TextEdit *>(edytor)->setReadOnly(p.kontrolka == Kontrolka::TekstDoOdczytu);
            break;
        case Kontrolka::Memo: edytor = mch::Edytor<w::MemoEdit>(QStringLiteral("me") + nazwa, w::EditKind::Memo); break;
        case Kontrolka::Status:
            edytor = mch::Edytor<w::RadioGroupEdit>(
                QStringLiteral("rg") + nazwa, w::EditKind::RadioGroup, [](w::EditProperties &e) {
                    for (const auto &[wartosc, opis] : kStatusySrwBaza)
                        e.choices.push_back(w::EditChoice{wartosc, tekstSrwBaza(opis), -1});
                    e.extra[QStringLiteral("Caption")] = QStringLiteral("Status");
                    e.extra[QStringLiteral("Columns")] = QStringLiteral("3");
                });
            break;
        // One database field is edited by two controls here. Both are stored under the same field
        // name, so that PrzypiszKontrolki can link them as one value.
        case Kontrolka::DataCzas: {
            auto *data = mch::Edytor<w::DateEdit>(QStringLiteral("de") + nazwa, w::EditKind::Date);
            auto *godzina =
                mch::Edytor<w::TimeEdit>(QStringLiteral("te") + nazwa, w::EditKind::Time,
                                         [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
            auto *para = new LayoutGroup(QStringLiteral("lcg") + nazwa, LayoutGroup::Horizontal);
            mch::Pozycja(para, nazwa, tekstSrwBaza(p.etykieta), data);
            mch::Pozycja(para, nazwa + QStringLiteral("Godzina"), QStringLiteral("Godzina"), godzina);
            grupa->addItem(para);
            m_uklad->edytory[pole] = data;
            m_uklad->godziny[pole] = godzina;
            // Goes on to the next field and skips the common ending below, which would add a
            // second item with an empty editor and overwrite the entry in edytory.
            continue;
        }
        }
        LayoutItem *element = mch::Pozycja(grupa, nazwa, tekstSrwBaza(p.etykieta), edytor);
        // The page of the tab control already carries the caption "Uwagi", so the item on it shows
        // none.
        if (p.miejsce == Miejsce::Uwagi)
            element->setCaptionVisible(false);
        m_uklad->edytory[pole] = edytor;
    }
    auto *karta = new QToolButton;
    karta->setObjectName(QStringLiteral("sbKartaMaszyny"));
    karta->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    karta->setToolTip(QStringLiteral("Pokaż kartę maszyny"));
    connect(karta, &QToolButton::clicked, this, [this] { PokazKarteMaszyny(); });
    // The card is the object's edit form: the object's edit right enables it.
    const TLog *maszyny = AppIF ? AppIF->Logs.Val(IDX("MI_MSZ")) : nullptr;
    // Without the application or the object's logic the pointer is null and the button stays
    // disabled.
    karta->setEnabled(maszyny && maszyny->MaPrawo(TLog::Polecenie::Edytuj));
    auto *elementKarty = new LayoutItem(QStringLiteral("lciKartaMaszyny"), QString(), karta);
    elementKarty->setCaptionVisible(false);
    obiekt->addItem(elementKarty);
    lcgMainHeaderControls->addItem(obiekt);

    zbudujGrupeAwarii(awaria);
    kolumny->addItem(kolumna1, 1);
    kolumny->addItem(kolumna2, 1);
    lcgMainControls->addItem(kolumny);
    lcgMainControls->addItem(awaria);

    m_uklad->zakladki = new LayoutGroup(QStringLiteral("lcgZakladki"), LayoutGroup::Tabbed);
    std::map<QString, LayoutGroup *> strony;
    for (const Zakladka &z : m_zakladki) {
        const QString nazwa = QString::fromLatin1(z.zakladka);
        // A reference to the map's own slot: operator[] puts a null there at the first sight of a
        // tab name, and the assignment below fills it. Rows with the same tab name thus share one
        // page, whose caption comes from the first of them.
        LayoutGroup *&strona = strony[nazwa];
        if (!strona) {
            strona = new LayoutGroup(QStringLiteral("lcg") + nazwa, LayoutGroup::Vertical);
            strona->setCaption(tekstSrwBaza(z.etykieta));
            m_uklad->zakladki->addItem(strona);
        }
        // Only an empty, named place for now. RamkiZalezne finds it by this name and puts the list
        // there, so the names of the elements must be unique within the form.
        strona->addItem(new LayoutItem(QString::fromLatin1(z.element), QString()), 1);
    }
    // Added after the loop, so the remarks are the last page.
    m_uklad->zakladki->addItem(uwagi);
    lcgMainControls->addItem(m_uklad->zakladki, 1);
    // Connected when the pages are already in, because a tab widget also reports a change of page
    // when it gets its first one.
    if (QTabWidget *karty = m_uklad->zakladki->tabs())
        connect(karty, &QTabWidget::currentChanged, this, [this](int i) { odswiezZakladke(i); });
}

void TfrSrwBaza::zbudujGrupeAwarii(LayoutGroup *grupa)
{
    // The heading is an item of the outer group and the fields lie in the inner one. Folding hides
    // only the inner group, so the button stays available to unfold it.
    m_uklad->naglowekAwarii = new QToolButton;
    m_uklad->naglowekAwarii->setObjectName(QStringLiteral("btAwaria"));
    m_uklad->naglowekAwarii->setText(m_grupaAwarii);
    m_uklad->naglowekAwarii->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_uklad->naglowekAwarii->setAutoRaise(true);
    m_uklad->naglowekAwarii->setArrowType(Qt::DownArrow);
    connect(m_uklad->naglowekAwarii, &QToolButton::clicked, this, [this] { ZwinAwarie(!AwariaZwinieta()); });
    auto *naglowek = new LayoutItem(QStringLiteral("lciAwariaNaglowek"), QString(), m_uklad->naglowekAwarii);
    naglowek->setCaptionVisible(false);
    grupa->addItem(naglowek);

    // The report's own texts, read-only, after the report's number.
    m_uklad->zglosil = mch::Edytor<w::TextEdit>(QStringLiteral("edZglosil"), w::EditKind::Text);
    m_uklad->zglosil->setReadOnly(true);
    // This control and the other three of the report are not put into edytory, so
    // PrzypiszKontrolki does not link them to the order's record. UstawAwarie fills them.
    m_uklad->dataZgloszenia = dataZGodzina(QStringLiteral("deDataZgloszenia"));
    m_uklad->dataZatrzymania = dataZGodzina(QStringLiteral("deDataZatrzymania"));
    m_uklad->opis = mch::Edytor<w::MemoEdit>(QStringLiteral("meOpisAwarii"), w::EditKind::Memo);
    m_uklad->opis->setReadOnly(true);
    mch::Pozycja(m_uklad->awaria, QStringLiteral("Zglosil"), QStringLiteral("Zgłosił"), m_uklad->zglosil);
    // The name matters: UstawAwarie shows and hides this item as "lciDataZgloszenia".
    mch::Pozycja(m_uklad->awaria, QStringLiteral("DataZgloszenia"), QStringLiteral("Data zgłoszenia"),
                 m_uklad->dataZgloszenia);
    mch::Pozycja(m_uklad->awaria, QStringLiteral("DataZatrzymania"), QStringLiteral("Data zatrzymania"),
                 m_uklad->dataZatrzymania);
    mch::Pozycja(m_uklad->awaria, QStringLiteral("OpisAwarii"), QStringLiteral("Opis"), m_uklad->opis);
    grupa->addItem(m_uklad->awaria);
}

void TfrSrwBaza::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const Pole &p : m_pola) {
        const QString pole = QString::fromLatin1(p.pole);
        // at() relies on zbudujUklad having stored an editor for each row of the same table; a
        // missing one throws here.
        QWidget *k = m_uklad->edytory.at(pole);
        TvynDbControl2 *wiazanie = nullptr;
        int dlugosc = 10;
        switch (p.kontrolka) {
        case Kontrolka::Wybor:
        case Kontrolka::WyborBezPrzyciskow: {
            auto *przyciski = static_cast<w::ButtonEdit *>(k);
            auto *wybor = new TvynEditId2(przyciski, QStringLiteral("0"));
            if (AppIF)
                wybor->SetView(p.widok ? AppIF->Views.Val(p.slownik) : AppIF->Tables.Val(p.slownik),
                               QString::fromLatin1(p.kolumna), QString());
            // The text cannot be typed over, so the ID behind it changes only through the buttons
            // or from code.
            przyciski->setReadOnly(true);
            connect(przyciski, &w::EditorWidget::buttonClicked, this, [this, pole](int i) { Wybierz(pole, i); });
            if (pole == QLatin1String("FK_SRW_DZL_AWARIA"))
                connect(przyciski, &w::EditorWidget::valueChanged, this, [this] {
                    // The hook is meant for a change made on a finished form. Loading the record
                    // and filling from the report also change this picker, and both are kept out
                    // by the flag.
                    if (!m_uklad->wypelniane && Utworzony)
                        ParametrAwarii();
                });
            m_uklad->wybory[pole] = wybor;
            wiazanie = wybor;
            break;
        }
        case Kontrolka::Tekst:
        case Kontrolka::TekstDoOdczytu:
            wiazanie = new TvynDbControl2(static_cast<w::TextEdit *>(k), QString(), 0);
            break;
        case Kontrolka::Memo:
            wiazanie = new TvynDbControl2(static_cast<w::MemoEdit *>(k), QString(), 0);
            dlugosc = 500;
            break;
        case Kontrolka::Status: wiazanie = new TvynDbControl2(static_cast<w::RadioGroupEdit *>(k), 0); break;
        case Kontrolka::DataCzas: {
            // The default value is the current time cut to the minute, as the time editor shows
            // only hh:mm: 14:35:48 becomes 14:35:00. The clock is read once, so date and time
            // cannot fall on two sides of midnight.
            const QDateTime teraz = QDateTime::currentDateTime();
            wiazanie = new TvynDbControl2(static_cast<w::DateEdit *>(k), m_uklad->godziny.at(pole), AppLog::kNull,
                                          QDateTime(teraz.date(), QTime(teraz.time().hour(), teraz.time().minute())));
            dlugosc = 0;
            break;
        }
        }
        const QString etykieta =
            pole == QLatin1String("DATA_WYSTAWIENIA") ? QStringLiteral("Data wystawienia") : kOpisSrwBaza;
        m[pole] = {wiazanie, etykieta, dlugosc, true};
    }
    // Set before the controls are registered, and cleared only in RamkiZalezne, so changes to the
    // pickers in between do not reach ParametrAwarii. RamkiZalezne therefore has to run after this
    // method.
    m_uklad->wypelniane = true;
    RejestrujKontrolki(&m);
}

void TfrSrwBaza::RamkiZalezne()
{
    m_uklad->wypelniane = false;
    Zakladki = std::make_unique<TvynZakladki>(m_uklad->zakladki);
    for (const Zakladka &z : m_zakladki) {
        // The place made by zbudujUklad under the same name. A row whose place is not found is
        // skipped and the other tabs are still filled.
        auto *element = findChild<LayoutItem *>(QString::fromLatin1(z.element));
        if (!element || !AppIF || !AppIF->ListFrames.Exs(z.glowny))
            continue;   // the tab stays empty while its list has no creator
        // Ties the list to this order: the field from the table must equal the order's key.
        // PkValue is read here, so it must be set before the lists are made.
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QString::fromLatin1(z.poleKlucza)},
                        {QStringLiteral("_@FK_VALUE"), PkValue},
                        {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
        // Unused entries have a null key and are skipped. The row's own parameters come after the
        // three above and replace one of the same name.
        for (const auto &[klucz, wartosc] : z.parametry)
            if (klucz)
                params[QString::fromLatin1(klucz)] = tekstSrwBaza(wartosc);
        // With bezIndeksu the registered creator is called directly with the logic and query
        // numbers; otherwise the application's fmLista makes the frame.
        TvynFrame *ramka = z.bezIndeksu ? AppIF->ListFrames.Val(z.glowny)(z.logika, z.sql, &params, this)
                                        : AppIF->fmLista(z.glowny, z.logika, z.sql, &params, this);
        // The cast gives null for a frame of another kind and for no frame at all; neither is
        // registered, and ListaZakladki finds no list for that place.
        if (auto *lista = qobject_cast<TxfmListaZalezna *>(ramka))
            Zakladki->Rejestruj(lista, element);
    }
}

void TfrSrwBaza::odswiezZakladke(int indeks)
{
    // A change of page can be reported before RamkiZalezne has made the tab manager; there is
    // nothing to refresh then.
    if (!Zakladki || !m_uklad->zakladki)
        return;
    auto *strona = qobject_cast<LayoutGroup *>(m_uklad->zakladki->item(indeks));
    // The page is recognised by its object name, "lcg" plus the tab name, as set in zbudujUklad. A
    // page with several lists refreshes each of them whose row is marked odswiezana.
    for (const Zakladka &z : m_zakladki)
        if (z.odswiezana && strona && strona->objectName() == QStringLiteral("lcg") + QLatin1String(z.zakladka))
            if (TxfmListaZalezna *lista = ListaZakladki(z.element))
                lista->Refresh(0);
}

TxfmListaZalezna *TfrSrwBaza::ListaZakladki(const char *element) const
{
    auto *pozycja = findChild<LayoutItem *>(QString::fromLatin1(element));
    // Null before RamkiZalezne has run and for an unknown element, so callers must test the
    // result.
    return Zakladki && pozycja ? Zakladki->Lista(pozycja) : nullptr;
}

TvynEditId2 *TfrSrwBaza::Wybor(const QString &pole) const
{
    // Searched with find, because operator[] would store a null entry for an unknown field even
    // from this const method.
    const auto it = m_uklad->wybory.find(pole);
    return it == m_uklad->wybory.end() ? nullptr : it->second;
}

QWidget *TfrSrwBaza::Edytor(const QString &pole) const
{
    const auto it = m_uklad->edytory.find(pole);
    return it == m_uklad->edytory.end() ? nullptr : it->second;
}

// Adds nothing here. Wybierz calls it after setting its own parameters, so a value put into the
// map at this point takes precedence over them.
void TfrSrwBaza::ParametryWyboru(const QString &, TMapa &) const
{}

// Does nothing here. It is called after the failure activity's picker changes on a created form,
// outside the filling by code.
void TfrSrwBaza::ParametrAwarii()
{}

void TfrSrwBaza::Wybierz(const QString &pole, int przycisk)
{
    TvynEditId2 *wybor = Wybor(pole);
    if (!wybor)
        return;
    // Button 1 clears the field; any other index goes on to open the list.
    if (przycisk == 1) {
        wybor->SetNullId(QString());
        return;
    }
    const auto opis =
        std::find_if(m_pola.begin(), m_pola.end(), [&](const Pole &p) { return pole == QLatin1String(p.pole); });
    // Without a row in the field table it is not known which list to open.
    if (opis == m_pola.end() || !AppIF)
        return;
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    // tytulWyboru must point to a string, as its first character is read; an empty one adds no
    // title parameter.
    if (*opis->tytulWyboru)
        params[QStringLiteral("_@TITLE")] = tekstSrwBaza(opis->tytulWyboru);
    ParametryWyboru(pole, params);
    const int id = AppIF->fmLista(opis->slownik, true, opis->slownik, opis->slownik, &params, this);
    // A result of 0 or less means that nothing was chosen, and the field keeps its value.
    if (id > 0)
        wybor->ChangeId(id);
}

void TfrSrwBaza::UstawAwarie()
{
    TvynEditId2 *numer = Wybor(kZgloszenieSrwBaza);
    const int zgloszenie = numer ? numer->GetId() : 0;
    // IDs count from 1, so a lower number means an order without a report. The report's texts and
    // stop time are emptied, so nothing of an earlier report remains, and the item with the
    // report's date is hidden.
    if (zgloszenie < 1) {
        m_uklad->dataZgloszenia->setValue(QDateTime::currentDateTime());
        m_uklad->dataZatrzymania->setValue(QVariant());
        m_uklad->zglosil->setValue(QString());
        m_uklad->opis->setValue(QString());
        LayoutGroup::setItemVisible(this, QStringLiteral("lciDataZgloszenia"), false);
        return;
    }
    // Stays empty when the application or the view is missing; the reading below then works on an
    // empty record.
    TAppMapa raport;
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_SZG")) : nullptr)
        widok->SelectRecordPk(&raport, QString::number(zgloszenie), true);
    m_uklad->zglosil->setValue(AppLog::vynValue(&raport, QStringLiteral("PRC_IMIE_NAZWISKO")));
    m_uklad->opis->setValue(AppLog::vynValue(&raport, QStringLiteral("OPIS")));
    // A text that is no date gives an empty QVariant, which clears the editor instead of handing
    // it an invalid date.
    const auto data = [&](const char *kolumna) {
        bool ok = false;
        const QDateTime d = vyn::rtl::StrToDateTime(AppLog::vynValue(&raport, QString::fromLatin1(kolumna)), &ok);
        return ok ? QVariant(d) : QVariant();
    };
    m_uklad->dataZatrzymania->setValue(data("DATA_ZATRZYMANIA"));
    m_uklad->dataZgloszenia->setValue(data("DATA"));
    LayoutGroup::setItemVisible(this, QStringLiteral("lciDataZgloszenia"), true);
    // The report only fills gaps. If it has FK_SZG_PAW 7, an empty FK_SRW_PAW becomes 7, but one
    // that already holds 5 stays 5. A report without the value changes nothing.
    for (const auto &[z, na] : kZZgloszeniaSrwBaza) {
        TvynEditId2 *wybor = Wybor(QString::fromLatin1(na));
        const int wartosc = AppLog::vynIntValue(&raport, QString::fromLatin1(z), 0);
        if (wybor && wybor->GetId() < 1 && wartosc > 0)
            wybor->ChangeId(wartosc);
    }
}

void TfrSrwBaza::PokazAwarie()
{
    TvynEditId2 *numer = Wybor(kZgloszenieSrwBaza);
    // An order without a report shows the group folded, and its fields are not touched.
    if (!numer || numer->GetId() < 1) {
        ZwinAwarie(true);
        return;
    }
    // UstawAwarie may change the failure activity's picker. With the flag set this counts as
    // filling and does not call ParametrAwarii.
    m_uklad->wypelniane = true;
    UstawAwarie();
    m_uklad->wypelniane = false;
}

void TfrSrwBaza::ZwinAwarie(bool zwin)
{
    m_uklad->awaria->setVisible(!zwin);
    m_uklad->naglowekAwarii->setArrowType(zwin ? Qt::RightArrow : Qt::DownArrow);
    // Folding changes the height the form needs, so its size is computed again, but not before the
    // form has been created.
    if (Utworzony)
        SetFormWeightAndHeight();
}

bool TfrSrwBaza::AwariaZwinieta() const
{
    // isHidden tells whether the group itself was hidden. isVisible would also be false while the
    // form is not on screen yet, and the group would then look folded.
    return m_uklad->awaria->isHidden();
}

void TfrSrwBaza::PokazKarteMaszyny()
{
    TvynEditId2 *obiekt = Wybor(QStringLiteral("FK_SRW_MSZ"));
    // The card needs a chosen object; with an empty picker the button does nothing.
    if (!obiekt || obiekt->GetId() < 1 || !AppIF)
        return;
    if (TLog *maszyny = AppIF->Logs.Val(IDX("MI_MSZ"))) {
        TAppMapa params, wartosci;
        maszyny->Edytuj(obiekt->GetId(), &params, &wartosci, this);
    }
}

void TfrSrwBaza::UstawTytulZlecenia(const char *const (&przedrostki)[4])
{
    // Reads the order again by its key into Zlecenie. Without a logic object or its table the
    // title is made from what Zlecenie already holds.
    if (LogicObject && LogicObject->Tabela())
        LogicObject->Tabela()->SelectRecordPk(&Zlecenie, PkValue, true);
    const int typ = AppLog::vynIntValue(&Zlecenie, QStringLiteral("TYP"), -1);
    // The parameter's type demands exactly four prefixes, one for each TYP from 0 to 3, which is
    // the range tested here. With the prefix "Remont nr " at place 2, TYP 2 and NUMER 17 give
    // "Remont nr 17". A missing TYP reads as -1 and keeps the present title as the prefix.
    const QString przedrostek = typ >= 0 && typ < 4 ? tekstSrwBaza(przedrostki[typ]) : stxTytul->text();
    mch::UstawTytul(this, przedrostek + AppLog::vynValue(&Zlecenie, QStringLiteral("NUMER")));
}

#include "moc_ufrSrwBaza.cpp"
