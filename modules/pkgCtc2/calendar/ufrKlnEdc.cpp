// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKlnEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnEtykiety.h"
#include "uKlnZegar.h"
#include "uLogCommon.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynStringList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Edits one calendar event, turning database values into boxes and back. The constructor builds
// the controls, PrzypiszKontrolki ties them to columns, BeforeShow works out the check boxes and
// list positions from the loaded values, and WczytajWartosci writes the final values into the map.
// Changes that affect other controls go through ControlsDep, where a number selects the rule. The
// flag m_zaleznosci keeps those rules idle until BeforeShow turns them on, so loading an event
// does not set them off.
const QString kOpis = QStringLiteral("opis...");
// This and kPrzypomnienie are bits combined in OPCJE: 1 is an all-day event, 4 one with a
// reminder, and 5 both.
constexpr int kCalodniowe = 1;
constexpr int kPrzypomnienie = 4;
constexpr int kSzerokosc = 542;

w::TimeEdit *godzina(const QString &nazwa)
{
    return vyn::views::Edytor<w::TimeEdit>(nazwa, w::EditKind::Time,
                                           [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
}

w::LayoutGroup *wiersz(w::LayoutGroup *grupa, const QString &nazwa)
{
    auto *g = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(g);
    return g;
}

// Gives an invalid date for an empty box. The box may hold a date or a date with time, so both
// kinds are reduced to the day.
QDate dzienPola(const w::DateEdit *e)
{
    const QVariant v = e->value();
    if (vyn::rtl::VarIsNull(v))
        return QDate();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// An empty or invalid time counts as 00:00, so a date alone is enough to make a complete moment in
// chwila.
QTime czas(const w::TimeEdit *e)
{
    const QVariant v = e->value();
    return vyn::rtl::VarIsNull(v) || !v.toTime().isValid() ? QTime(0, 0) : v.toTime();
}

// The date of the date box with the time of the time box.
QDateTime chwila(const w::DateEdit *d, const w::TimeEdit *t)
{
    const QDate dzien = dzienPola(d);
    // Without a date the whole moment is invalid, even if the time box is filled; WczytajWartosci
    // stores such a moment as null.
    return dzien.isValid() ? QDateTime(dzien, czas(t)) : QDateTime();
}

// The reverse of chwila. Seconds are cut off, so 14:37:52 is put in as 14:37, and an invalid
// moment empties both boxes.
void ustaw(w::DateEdit *d, w::TimeEdit *t, const QDateTime &wartosc)
{
    d->setValue(wartosc.isValid() ? QVariant(wartosc.date()) : vyn::rtl::NullVariant());
    t->setValue(wartosc.isValid() ? QVariant(QTime(wartosc.time().hour(), wartosc.time().minute()))
                                  : vyn::rtl::NullVariant());
}

// A square of the label's colour with a grey frame.
QIcon kwadrat(int kolor)
{
    QPixmap obraz(12, 12);
    obraz.fill(kln::KolorEtykiety(kolor));
    QPainter p(&obraz);
    p.setPen(Qt::gray);
    // A one-pixel outline of width 11 covers pixels 0 to 11, which is exactly the edge of the 12
    // by 12 picture.
    p.drawRect(0, 0, 11, 11);
    return QIcon(obraz);
}

}   // namespace

// Signals are connected at the end, after the lists are filled and the first states set. The
// bindings m_kontrahent and m_osoba do not exist yet; PrzypiszKontrolki makes them.
TfrKlnEdc::TfrKlnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frKlnEdc"));
    w::LayoutGroup *g = lcgMainControls;

    w::LayoutGroup *od = wiersz(g, QStringLiteral("Od"));
    dtData_Rozpoczecia = Edytor<w::DateEdit>(QStringLiteral("dtData_Rozpoczecia"), w::EditKind::Date);
    Pozycja(od, QStringLiteral("Data_Rozpoczecia"), QStringLiteral("Data rozpoczęcia"), dtData_Rozpoczecia);
    dtGodzina_Rozpoczecia = godzina(QStringLiteral("dtGodzina_Rozpoczecia"));
    // The layout item is kept, not just the editor, because pokazGodziny hides and shows the item
    // as a whole.
    m_godzinaOd = Pozycja(od, QStringLiteral("Godzina_Rozpoczecia"), QString(), dtGodzina_Rozpoczecia);
    m_godzinaOd->setCaptionVisible(false);
    ckZdarzenie = new QCheckBox(QStringLiteral("Zdarzenie ciągłe"));
    ckZdarzenie->setObjectName(QStringLiteral("ckZdarzenie"));
    Pozycja(od, QStringLiteral("Zdarzenie"), QString(), ckZdarzenie)->setCaptionVisible(false);

    w::LayoutGroup *doKonca = wiersz(g, QStringLiteral("Do"));
    dtData_Zakonczenia = Edytor<w::DateEdit>(QStringLiteral("dtData_Zakonczenia"), w::EditKind::Date);
    Pozycja(doKonca, QStringLiteral("Data_Zakonczenia"), QStringLiteral("Data zakończenia"), dtData_Zakonczenia);
    dtGodzina_Zakonczenia = godzina(QStringLiteral("dtGodzina_Zakonczenia"));
    m_godzinaDo = Pozycja(doKonca, QStringLiteral("Godzina_Zakonczenia"), QString(), dtGodzina_Zakonczenia);
    m_godzinaDo->setCaptionVisible(false);
    ckKln_Prywatny =
        Edytor<w::CheckBoxEdit>(QStringLiteral("ckKln_Prywatny"), w::EditKind::CheckBox, [](w::EditProperties &e) {
            e.extra[QStringLiteral("Caption")] = QStringLiteral("Prywatny");
            e.valueChecked = 1;
            e.valueUnchecked = 0;
        });
    Pozycja(doKonca, QStringLiteral("Kln_Prywatny"), QString(), ckKln_Prywatny)->setCaptionVisible(false);

    edFk_Kln_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Kln_Knt"), w::EditKind::ButtonEdit, 2);
    Pozycja(g, QStringLiteral("Fk_Kln_Knt"), QStringLiteral("Kontrahent"), edFk_Kln_Knt);
    edFk_Kln_Okn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Kln_Okn"), w::EditKind::ButtonEdit, 2);
    Pozycja(g, QStringLiteral("Fk_Kln_Okn"), QStringLiteral("Osoba kontaktowa"), edFk_Kln_Okn);
    edTemat = Edytor<w::TextEdit>(QStringLiteral("edTemat"), w::EditKind::Text);
    Pozycja(g, QStringLiteral("Temat"), QStringLiteral("Temat"), edTemat);
    meTresc = Edytor<w::MemoEdit>(QStringLiteral("meTresc"), w::EditKind::Memo);
    Pozycja(g, QStringLiteral("Tresc"), QStringLiteral("Treść"), meTresc)->setFillsVertically(true);

    w::LayoutGroup *miejsce = wiersz(g, QStringLiteral("Miejsce"));
    cbLokalizacja = Edytor<w::ComboBoxEdit>(QStringLiteral("cbLokalizacja"), w::EditKind::ComboBox);
    Pozycja(miejsce, QStringLiteral("Lokalizacja"), QStringLiteral("Lokalizacja"), cbLokalizacja);
    cbEtykieta = new QComboBox;
    cbEtykieta->setObjectName(QStringLiteral("cbEtykieta"));
    Pozycja(miejsce, QStringLiteral("Etykieta"), QStringLiteral("Etykieta"), cbEtykieta);
    // The label stays hidden and only carries the loaded OPCJE number, from which BeforeShow sets
    // the two check boxes.
    laOpcje = Edytor<w::LabelEdit>(QStringLiteral("laOpcje"), w::EditKind::Label);
    Pozycja(g, QStringLiteral("Opcje"), QStringLiteral("Opcje"), laOpcje)->hide();

    w::LayoutGroup *przypomnienie = wiersz(g, QStringLiteral("Przypomnienie"));
    ckPrzypomnienie = new QCheckBox(QStringLiteral("Ustaw przypomnienie: "));
    ckPrzypomnienie->setObjectName(QStringLiteral("ckPrzypomnienie"));
    Pozycja(przypomnienie, QStringLiteral("Ustaw"), QStringLiteral("Przypomnienie"), ckPrzypomnienie);
    cbMinuty_Do_Przypomnienia = new QComboBox;
    cbMinuty_Do_Przypomnienia->setObjectName(QStringLiteral("cbMinuty_Do_Przypomnienia"));
    // The items carry no data of their own. GetMinutesFromCombo and GetMinutesItemCombo work with
    // the position in the list, so the items must keep the order of kWyprzedzenia.
    for (const kln::Wyprzedzenie &m : kln::kWyprzedzenia)
        cbMinuty_Do_Przypomnienia->addItem(QString::fromUtf8(m.tekst));
    Pozycja(przypomnienie, QStringLiteral("Minuty"), QString(), cbMinuty_Do_Przypomnienia)->setCaptionVisible(false);
    dtData_Przypomnienia = Edytor<w::DateEdit>(QStringLiteral("dtData_Przypomnienia"), w::EditKind::Date);
    Pozycja(przypomnienie, QStringLiteral("Data_Przypomnienia"), QString(), dtData_Przypomnienia)
        ->setCaptionVisible(false);
    dtGodzina_Przypomnienia = godzina(QStringLiteral("dtGodzina_Przypomnienia"));
    Pozycja(przypomnienie, QStringLiteral("Godzina_Przypomnienia"), QString(), dtGodzina_Przypomnienia)
        ->setCaptionVisible(false);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ZDARZENIA · ") : QStringLiteral(" · NOWE ZDARZENIE · "));

    // The locations used before.
    if (TvynTable *tabela = AppIF->Tables.Val(IDX("MI_KLN"))) {
        vyn::data::StringList miejsca;
        tabela->SelectListWhere(&miejsca, QStringLiteral("LOKALIZACJA"), QString(), false, true, false);
        // The earlier locations are only suggestions, as the box accepts typed text. Blank ones
        // are left out.
        if (auto *lista = qobject_cast<QComboBox *>(cbLokalizacja->inputWidget())) {
            lista->setEditable(true);
            for (const QString &m : miejsca.texts())
                if (!m.trimmed().isEmpty())
                    lista->addItem(m);
        }
    }
    ckPrzypomnienie->setChecked(false);
    UstawEtykiety();
    cbEtykieta->setCurrentIndex(0);
    // While this is false ControlsDep returns at once. Otherwise a start date set during loading
    // could recalculate the reminder and overwrite the stored one.
    m_zaleznosci = false;

    // The signals clicked and activated come from the user, not from setChecked or
    // setCurrentIndex, so the values BeforeShow sets do not run these three handlers.
    connect(ckZdarzenie, &QCheckBox::clicked, this, &TfrKlnEdc::ckZdarzenieClick);
    connect(ckPrzypomnienie, &QCheckBox::clicked, this, &TfrKlnEdc::ckPrzypomnienieClick);
    connect(cbMinuty_Do_Przypomnienia, &QComboBox::activated, this, &TfrKlnEdc::cbMinuty_Do_PrzypomnieniaSelect);
    // Moving the start moves the reminder with it, as long as an advance is chosen in the list.
    for (w::EditorWidget *e : std::initializer_list<w::EditorWidget *>{dtData_Rozpoczecia, dtGodzina_Rozpoczecia})
        connect(e, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
    connect(edFk_Kln_Knt, &w::EditorWidget::buttonClicked, this, &TfrKlnEdc::cxButtonEdit1PropertiesButtonClick);
    connect(edFk_Kln_Okn, &w::EditorWidget::buttonClicked, this, &TfrKlnEdc::edFk_OknPropertiesButtonClick);
}

TfrKlnEdc::~TfrKlnEdc() = default;

void TfrKlnEdc::UstawEtykiety()
{
    cbEtykieta->clear();
    // Each item carries its colour number as data, and WczytajWartosci saves that number, not the
    // position in the list.
    for (const kln::Etykieta &e : kln::kEtykiety)
        cbEtykieta->addItem(kwadrat(e.kolor), QString::fromUtf8(e.nazwa), e.kolor);
    cbEtykieta->setMaxVisibleItems(int(kln::kEtykiety.size()));
    QFont pogrubiona = cbEtykieta->font();
    pogrubiona.setBold(true);
    cbEtykieta->setFont(pogrubiona);
    // The focused box on the form's light blue, white otherwise.
    cbEtykieta->setStyleSheet(QStringLiteral("QComboBox { background-color: #FFFFFF; } "
                                             "QComboBox:focus { background-color: #EAF0F2; }"));
}

void TfrKlnEdc::PrzypiszKontrolki()
{
    // Kept as members besides being registered, because the choice buttons and WczytajWartosci
    // need the chosen ids.
    m_kontrahent = new TvynEditId2(edFk_Kln_Knt, QStringLiteral("0"));
    m_osoba = new TvynEditId2(edFk_Kln_Okn, QStringLiteral("0"));
    const QDateTime teraz = kln::Teraz();
    TvynDbControlLinks2 m;
    // One column is tied to two boxes, the date and the time; the end and the reminder are tied
    // the same way.
    m[QStringLiteral("DATA_ROZPOCZECIA")] = {
        new TvynDbControl2(dtData_Rozpoczecia, dtGodzina_Rozpoczecia, AppLog::kNull, teraz),
        QStringLiteral("Data rozpoczęcia"), -1, true};
    m[QStringLiteral("DATA_ZAKONCZENIA")] = {
        new TvynDbControl2(dtData_Zakonczenia, dtGodzina_Zakonczenia, AppLog::kNull, teraz),
        QStringLiteral("Data zakoczenia"), -1, true};
    m[QStringLiteral("TEMAT")] = {new TvynDbControl2(edTemat, QString(), 0), QStringLiteral("Temat"), 255, true};
    m[QStringLiteral("TRESC")] = {new TvynDbControl2(meTresc, QString(), 0), QStringLiteral("Treść"), 255, true};
    m[QStringLiteral("OPCJE")] = {new TvynDbControl2(laOpcje, QStringLiteral("0")), kOpis, 10, true};
    m[QStringLiteral("LOKALIZACJA")] = {new TvynDbControl2(cbLokalizacja, QString(), true),
                                        QStringLiteral("Lokalizacja"), 100, true};
    m[QStringLiteral("DATA_PRZYPOMNIENIA")] = {
        new TvynDbControl2(dtData_Przypomnienia, dtGodzina_Przypomnienia, AppLog::kNull, teraz),
        QStringLiteral("Data przypomnienia"), -1, true};
    m[QStringLiteral("KLN_PRYWATNY")] = {new TvynDbControl2(ckKln_Prywatny, TAppInterface::CheckBoxStd, false), kOpis,
                                         10, true};
    m[QStringLiteral("FK_KLN_KNT")] = {m_kontrahent, QStringLiteral("Kontrahent"), 10, true};
    m[QStringLiteral("FK_KLN_OKN")] = {m_osoba, QStringLiteral("Osoba kontaktowa"), 10, true};
    RejestrujKontrolki(&m);
    // The contractor is looked up in a table and shown by KOD, the contact person in a view and
    // shown by IMIE_I_NAZWISKO. Both are set after the controls are registered.
    m_kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
    m_osoba->SetView(AppIF->Views.Val(IDX("MI_OKN")), QStringLiteral("IMIE_I_NAZWISKO"), QString());
}

// Hiding does not clear the boxes: their times stay and are still read by chwila.
void TfrKlnEdc::pokazGodziny()
{
    const bool godziny = !ckZdarzenie->isChecked();
    m_godzinaOd->setVisible(godziny);
    m_godzinaDo->setVisible(godziny);
}

void TfrKlnEdc::przyciskiKontrahenta()
{
    // With a contact person chosen, the contractor follows from that person (rule 6 of
    // ControlsDep), so its own buttons disappear. They return when the person is cleared.
    const bool widoczne = !m_osoba || m_osoba->GetId() < 1;
    for (QToolButton *b : edFk_Kln_Knt->findChildren<QToolButton *>())
        b->setVisible(widoczne);
}

void TfrKlnEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The bindings already put each date-time's time into its time box.
    m_zaleznosci = true;

    int kolor = 0;
    // A new event takes its colour from the caller's parameters, a stored one from its record in
    // the table. Missing or unreadable text gives 0.
    if (Nowy) {
        kolor = vyn::rtl::StrToIntDef(AppLog::vynValue(Params, QStringLiteral("KOLOR_ETYKIETY")), 0);
    } else if (TvynTable *tabela = AppIF->Tables.Val(IDX("MI_KLN"))) {
        QString zapisany;
        tabela->SelectFieldPk(zapisany, QStringLiteral("KOLOR_ETYKIETY"), IdRekordu);
        kolor = vyn::rtl::StrToIntDef(zapisany, 0);
    }
    // A new event of a colour no label has starts as "Brak"; a stored one shows no label and keeps
    // its colour unless the user picks one.
    m_kolor = kolor;
    cbEtykieta->setCurrentIndex(kln::PozycjaEtykiety(kolor).value_or(Nowy ? 0 : -1));

    // Unreadable text becomes -1, which has every bit set. The lines below therefore compare with
    // whole values: a bit test would tick both boxes for -1, while the comparison ticks neither.
    const int opcje = vyn::rtl::StrToIntDef(vyn::rtl::VarToStr(laOpcje->value()), -1);
    ckPrzypomnienie->setChecked(opcje == kPrzypomnienie || opcje == (kPrzypomnienie | kCalodniowe));
    ckZdarzenie->setChecked(opcje == kCalodniowe || opcje == (kPrzypomnienie | kCalodniowe));
    pokazGodziny();
    // A caller that gives no ALL_DAY_EVENT asks for a timed event.
    if (Nowy && vyn::rtl::StrToIntDef(AppLog::vynValue(Params, QStringLiteral("ALL_DAY_EVENT")), 0) != 0) {
        ckZdarzenie->setChecked(true);
        pokazGodziny();
    }

    const QDateTime poczatek = chwila(dtData_Rozpoczecia, dtGodzina_Rozpoczecia);
    const QDateTime przypomnienie = chwila(dtData_Przypomnienia, dtGodzina_Przypomnienia);
    // The advance is worked out from the two moments. A start at 10:00 with a reminder at 09:45 is
    // 900 seconds, so 15 minutes. The sign is dropped, and -1 stands for a missing moment.
    const qint64 minuty =
        poczatek.isValid() && przypomnienie.isValid() ? std::abs(przypomnienie.secsTo(poczatek)) / 60 : -1;
    cbMinuty_Do_Przypomnienia->setCurrentIndex(kln::GetMinutesItemCombo(minuty));

    // Needs the check box and the reminder's boxes already filled, since it enables controls by
    // the first and may replace the time in the others.
    ControlsDep(1);
    // Only a user with this right can change the private mark; for others the box is shown but
    // disabled.
    ckKln_Prywatny->setEnabled(
        LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_OPR"), QStringLiteral("UPRAWNIENIA_MODULY")));
    // The contractor is taken from the contact person on opening too, so a person whose contractor
    // has changed since brings the new one into the form.
    ControlsDep(6);
    ControlsDep(5);
    setMinimumWidth(kSzerokosc);
    SetFormWeightAndHeight();
}

// Rules: 0 the all-day switch, 1 the reminder switch, 2 the reminder's time from the start, 5 the
// contractor's buttons, 6 the contractor from the contact person. Other numbers do nothing, and
// nothing runs before the form is created and BeforeShow has allowed it.
void TfrKlnEdc::ControlsDep(int numer)
{
    if (!Utworzony || !m_zaleznosci)
        return;
    switch (numer) {
    case 0:
        pokazGodziny();
        // Going back to a timed event sets 08:00 to 08:30 in place of whatever the boxes held; the
        // dates stay.
        if (!ckZdarzenie->isChecked()) {
            dtGodzina_Rozpoczecia->setValue(QTime(8, 0));
            dtGodzina_Zakonczenia->setValue(QTime(8, 30));
        }
        break;
    case 1: {
        const bool ustawione = ckPrzypomnienie->isChecked();
        for (QWidget *p :
             {static_cast<QWidget *>(cbMinuty_Do_Przypomnienia), static_cast<QWidget *>(dtData_Przypomnienia),
              static_cast<QWidget *>(dtGodzina_Przypomnienia)})
            p->setEnabled(ustawione);
        const QDateTime teraz = kln::Teraz();
        const QDateTime przypomnienie = chwila(dtData_Przypomnienia, dtGodzina_Przypomnienia);
        // With the reminder off, a missing or past time is replaced by one an hour ahead, so
        // switching it on starts from a future moment: at 14:20 the boxes get 15:20. With the
        // reminder on, the time is kept even if it has passed.
        if (!ustawione && (!przypomnienie.isValid() || przypomnienie < teraz))
            ustaw(dtData_Przypomnienia, dtGodzina_Przypomnienia, teraz.addSecs(3600));
        break;
    }
    case 2: {
        const QDate dzien = dzienPola(dtData_Rozpoczecia);
        // An all-day event counts from midnight, whatever its hidden time box holds. An advance of
        // 15 minutes then gives 23:45 of the day before.
        const QDateTime poczatek(dzien, ckZdarzenie->isChecked() ? QTime(0, 0) : czas(dtGodzina_Rozpoczecia));
        const int minuty = kln::GetMinutesFromCombo(cbMinuty_Do_Przypomnienia->currentIndex());
        // Position 0 means a time entered by hand, so it is never recalculated. An empty start
        // date or a negative number of minutes also leaves the reminder alone.
        if (dzien.isValid() && cbMinuty_Do_Przypomnienia->currentIndex() > 0 && minuty >= 0)
            ustaw(dtData_Przypomnienia, dtGodzina_Przypomnienia, poczatek.addSecs(-60 * qint64(minuty)));
        break;
    }
    case 5: przyciskiKontrahenta(); break;
    case 6:
        // Without a contact person the contractor stays as chosen. With one it is replaced by the
        // person's contractor, or cleared if the person has none.
        if (m_osoba && m_osoba->GetId() >= 1)
            if (TvynTable *osoby = AppIF->Tables.Val(IDX("MI_OKN"))) {
                QString kontrahent;
                osoby->SelectFieldPk(kontrahent, QStringLiteral("FK_KNT"), QString::number(m_osoba->GetId()));
                const int id = vyn::rtl::StrToIntDef(kontrahent, 0);
                if (id > 0)
                    m_kontrahent->ChangeId(id);
                else
                    m_kontrahent->SetNullId(QString());
            }
        break;
    default: break;
    }
}

void TfrKlnEdc::ckZdarzenieClick()
{
    // Must run before rule 2: it may set the start to 08:00, and the reminder is counted from that
    // time.
    ControlsDep(0);
    if (isVisible())
        ControlsDep(2);
}

void TfrKlnEdc::ckPrzypomnienieClick()
{
    if (isVisible())
        ControlsDep(1);
}

void TfrKlnEdc::cbMinuty_Do_PrzypomnieniaSelect(int pozycja)
{
    ControlsDep(2);
    // The reminder's boxes can be edited only at position 0; at any other position their content
    // follows from the start.
    dtData_Przypomnienia->setEnabled(pozycja == 0);
    dtGodzina_Przypomnienia->setEnabled(pozycja == 0);
}

void TfrKlnEdc::cxButtonEdit1PropertiesButtonClick(int przycisk)
{
    // Button 1 clears the field, any other opens the list of contractors. Closing that list
    // without a valid id keeps the present contractor.
    if (przycisk == 1) {
        m_kontrahent->SetNullId(QString());
        return;
    }
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                    {QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden}};
    const int id = vyn::views::Wybierz(IDX("MI_KNT"), params, this);
    if (id > 0)
        m_kontrahent->ChangeId(id);
}

void TfrKlnEdc::edFk_OknPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        m_osoba->SetNullId(QString());
        // The contractor goes together with the person. Rule 5 comes last because it reads the
        // person's id and shows the contractor's buttons again.
        m_kontrahent->SetNullId(QString());
        ControlsDep(5);
        return;
    }
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden}};
    // A contractor already chosen narrows the list to its own contact persons.
    if (m_kontrahent->GetId() > 0)
        params[QStringLiteral("FK_KNT")] = QString::number(m_kontrahent->GetId());
    const int id = vyn::views::Wybierz(IDX("MI_OKN"), params, this);
    if (id > 0) {
        // The new id must be in place first, since rules 6 and 5 both read it from m_osoba.
        m_osoba->ChangeId(id);
        ControlsDep(6);
        ControlsDep(5);
    }
}

void TfrKlnEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base class fills the map first, and the entries below then replace its values, so the
    // order matters. A null map ends the work after that call.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    TMapa &w = *wartosci;
    const bool calodniowe = ckZdarzenie->isChecked();
    const bool przypomnienie = ckPrzypomnienie->isChecked();
    // The times are zeroed before chwila reads them below, so such an event is stored with 00:00
    // at both ends.
    if (calodniowe && przypomnienie) {
        dtGodzina_Rozpoczecia->setValue(QTime(0, 0));
        dtGodzina_Zakonczenia->setValue(QTime(0, 0));
    }
    // Both boxes ticked give 1 | 4 = 5, the number BeforeShow reads back into the same two boxes.
    w[QStringLiteral("OPCJE")] = QString::number((calodniowe ? kCalodniowe : 0) | (przypomnienie ? kPrzypomnienie : 0));
    const auto tekst = [](const QDateTime &d) { return d.isValid() ? vyn::rtl::DateTimeToStr(d) : AppLog::kNull; };
    w[QStringLiteral("DATA_ROZPOCZECIA")] = tekst(chwila(dtData_Rozpoczecia, dtGodzina_Rozpoczecia));
    w[QStringLiteral("DATA_ZAKONCZENIA")] = tekst(chwila(dtData_Zakonczenia, dtGodzina_Zakonczenia));
    // With the reminder off null is stored, even though the disabled boxes may still hold a
    // proposed time.
    w[QStringLiteral("DATA_PRZYPOMNIENIA")] =
        przypomnienie ? tekst(chwila(dtData_Przypomnienia, dtGodzina_Przypomnienia)) : AppLog::kNull;
    // The owner is set to the current user for an edited event as well as for a new one.
    if (AppData)
        w[QStringLiteral("FK_KLN_UZT_WLASCICIEL")] = AppData->Uzytkownik()[QStringLiteral("ID")];
    w[QStringLiteral("KLN_PRYWATNY")] = vyn::views::Zaznaczony(ckKln_Prywatny) ? AppLog::kJeden : QStringLiteral("0");
    for (TvynEditId2 *p : {m_kontrahent, m_osoba}) {
        const QString kolumna = p == m_kontrahent ? QStringLiteral("FK_KLN_KNT") : QStringLiteral("FK_KLN_OKN");
        w[kolumna] = p->GetId() > 0 ? QString::number(p->GetId()) : AppLog::kNull;
    }
    w[QStringLiteral("TYP")] = QStringLiteral("0");
    // With no label selected the data is invalid, and the colour remembered by BeforeShow is
    // written back unchanged.
    const QVariant kolor = cbEtykieta->currentData();
    w[QStringLiteral("KOLOR_ETYKIETY")] = QString::number(kolor.isValid() ? kolor.toInt() : m_kolor);
    // These two keys are removed from the map, whatever was put there before.
    w.erase(QStringLiteral("STAN"));
    w.erase(QStringLiteral("MINUTY_DO_PRZYPOMNIENIA"));
}
