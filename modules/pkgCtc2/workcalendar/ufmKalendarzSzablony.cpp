// SPDX-License-Identifier: GPL-3.0-or-later
// The work-calendar kind of TfmKalendarz: the template panel and legend, and the changes of a
// template's days (add, edit, delete, clear, days from a pattern, save as, copy, the list).
#include "ufmKalendarz.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnEtykiety.h"
#include "uKlnWidoki.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogKps.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;
using AppLog::vynValue;

namespace {

// Edits the days of one work-calendar template and draws the colour legend that belongs to it. A
// change starts from the template id that Szablon() reads from the combo box; when an employee is
// shown, adding, editing and deleting first set that box again from the employee's row. The id is
// checked, a question may follow, and the write goes through a logged operation, a table delete or
// a stored procedure. Odswiez() then reloads the scheduler, since nothing here changes its events
// directly. m_ostrzezenie is shared by these paths: while it is set the shared-template question
// is still to be asked, and agreeing once clears it.
const QString kBrakSzablonu = QStringLiteral("Proszę wybrać szablon.");
const QString kOstrzezenie =
    QStringLiteral("Zmiany naniesione w kalendarzu będą zapisane w szablonie który może być przypisany do kilku "
                   "pracowników. Czy chcesz kontynuować?");
const QString kBrakPrawa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");

// The day pattern's keys, Monday first.
const char *const kKluczeDniWzoru[] = {"PN", "WT", "SR", "CZ", "PT", "SB", "ND"};

// Maps the period name picked in the DI_SEL dialog to the code passed as PI_RODZAJ_OKRESU, for
// example "Tydzień" to "3".
struct TOkres
{
    // Must equal the dialog's text exactly. It is compared through fromUtf8 because some names
    // hold Polish letters.
    const char *nazwa;
    const char *rodzaj;
};
const TOkres kOkresy[] = {{"Godzina", "1"}, {"Dzień", "2"}, {"Tydzień", "3"}, {"Miesiąc", "4"}};

// The platform's reading of a dialog's truth text.
bool prawda(const QString &tekst)
{
    // Both 1 and -1 count as true, and so does "true" in either case; an empty or other text is
    // false, so a key missing from a dialog's answer reads as not ticked.
    return tekst == u"1" || tekst == u"-1" || tekst.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

// A date of the selection as the system writes it: with its time only when it is not midnight.
QString tekstDaty(const QDateTime &chwila)
{
    // A whole-day selection starts at 00:00 and gives a bare date, while one starting at 08:30
    // keeps its time.
    return chwila.time() == QTime(0, 0) ? vyn::rtl::DateToStr(chwila.date()) : vyn::rtl::DateTimeToStr(chwila);
}

// Returns the user's answer, which callers compare with vynKmn::odpTak or odpNie; for plain
// information it is ignored.
int kom(const QString &tekst, vynKmn::KmnTyp typ)
{
    return AppIF->Kom(tekst, typ);
}

// Resolves the table by its identifier's text at run time. Callers test the pointer and skip their
// step when it is null.
TvynTable *tabela(const char *identyfikator)
{
    return AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator)));
}

// Runs the logged copy operation on template zrodlo and returns its result, which the callers take
// as the id of the template to select when it is above 0. The map is taken by value because the
// operation needs the address of a modifiable one.
int kopiuj(TAppMapa params, QWidget *ramka, int zrodlo)
{
    TAppMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_KPS"), LogKps::iKOPIUJ_SZABLON, &params, ramka, zrodlo, &wynik);
}

// Builds seven characters, Monday first, with 1 for a chosen day. The two presets win over the
// single day boxes, and PRACUJACE is tested before WOLNE. With neither preset and just PN and SR
// ticked the result is "1010000".
QString wzorDni(const TAppMapa &wybor)
{
    if (prawda(vynValue(&wybor, QStringLiteral("PRACUJACE"))))
        return QStringLiteral("1111100");
    if (prawda(vynValue(&wybor, QStringLiteral("WOLNE"))))
        return QStringLiteral("0000000");
    QString wzor;
    for (const char *dzien : kKluczeDniWzoru)
        wzor += prawda(vynValue(&wybor, QLatin1String(dzien))) ? u'1' : u'0';
    return wzor;
}

}   // namespace

// Creates the template panel and the legend, both hidden; PokazLegende() shows the legend later.
// The buttons and labels made here are used without a null check by the other methods, so this has
// to run before them.
void TfmKalendarz::zbudujSzablony()
{
    paPrc = new QWidget(this);
    paPrc->setObjectName(QStringLiteral("paPrc"));
    auto *panel = new QHBoxLayout(paPrc);
    panel->setContentsMargins(2, 2, 2, 2);
    panel->addWidget(new QLabel(QStringLiteral("Szablon"), paPrc));
    cbSzablony = vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbSzablony"), w::EditKind::ComboBox);
    cbSzablony->setParent(paPrc);
    cbSzablony->setMinimumWidth(200);
    panel->addWidget(cbSzablony);
    cxButton1 = kln::Przycisk(paPrc, panel, "cxButton1", "Zapisz szablon jako", "Zapisz szablon jako");
    btSzablonLst = kln::Przycisk(paPrc, panel, "btSzablonLst", "Lista", "Lista szablonów");
    btZaznacz = kln::Przycisk(paPrc, panel, "btZaznacz", "Zaznacz wybrane", "Zaznacz wybrane dni");
    btKopiujDoInnegoSzablonu =
        kln::Przycisk(paPrc, panel, "btKopiujDoInnegoSzablonu", "Kopiuj do szablonu", "Kopiuj do szablonu");
    panel->addStretch(1);
    paPrc->hide();
    // A lambda is used so that Odswiez() gets its default empty text, which reloads the present
    // query instead of replacing it.
    connect(cbSzablony, &w::EditorWidget::valueChanged, this, [this] { Odswiez(); });
    connect(cxButton1, &QToolButton::clicked, this, &TfmKalendarz::cxButton1Click);
    connect(btSzablonLst, &QToolButton::clicked, this, &TfmKalendarz::btSzablonLstClick);
    connect(btZaznacz, &QToolButton::clicked, this, &TfmKalendarz::btZaznaczClick);
    connect(btKopiujDoInnegoSzablonu, &QToolButton::clicked, this, &TfmKalendarz::btKopiujDoInnegoSzablonuClick);

    paLegenda = new QWidget(this);
    paLegenda->setObjectName(QStringLiteral("paLegenda"));
    auto *legenda = new QGridLayout(paLegenda);
    legenda->setContentsMargins(4, 2, 4, 2);
    // Object names count from 1 while the arrays count from 0, so ccbKolor[0] is named ccbKolor1.
    for (int i = 0; i < iKOLORY; ++i) {
        ccbKolor[i] = new QLabel(paLegenda);
        ccbKolor[i]->setObjectName(QStringLiteral("ccbKolor%1").arg(i + 1));
        ccbKolor[i]->setFixedSize(40, 16);
        ccbKolor[i]->setFrameShape(QFrame::Box);
        // Without this the label would not paint the palette's Window colour that UstawLegende()
        // sets, and the box would stay uncoloured.
        ccbKolor[i]->setAutoFillBackground(true);
        laKolor[i] = new QLabel(paLegenda);
        laKolor[i]->setObjectName(QStringLiteral("laKolor%1").arg(i + 1));
        // Three pairs a row.
        legenda->addWidget(ccbKolor[i], i / 3, (i % 3) * 2);
        // The label sits one column right of its box: for i = 4 the box is at row 1, column 2 and
        // the label at column 3.
        legenda->addWidget(laKolor[i], i / 3, (i % 3) * 2 + 1);
    }
    // Column 5 holds the last label of a row; it takes the spare width, so the boxes stay close to
    // their labels.
    legenda->setColumnStretch(5, 1);
    paLegenda->hide();
}

// Gives 0 when the combo's helper does not exist, which wybranySzablon() treats as no template
// chosen.
int TfmKalendarz::Szablon() const
{
    return m_szablony ? m_szablony->GetId() : 0;
}

void TfmKalendarz::wypelnijSzablony(int id)
{
    if (m_szablony)
        m_szablony->Refresh(id);
}

// Reads the employee's template from the database again and selects it, so that a following
// Szablon() gives the assignment as it is now and not the one from when the frame opened. An
// employee id that is not a number, a missing table or an empty field ends as template 0, which
// the callers then reject.
void TfmKalendarz::szablonPracownika()
{
    TvynTable *pracownicy = tabela("MI_PRC");
    bool ok = false;
    const int pracownik = m_pracownik.trimmed().toInt(&ok);
    QString szablon;
    if (pracownicy && ok)
        pracownicy->SelectFieldPk(szablon, QStringLiteral("FK_PRC_KPS"), QString::number(pracownik));
    m_szablonPracownika = szablon;
    wypelnijSzablony(vyn::rtl::StrToIntDef(szablon, 0));
}

// Ids start at 1, so 0 and negative values bring up the message and a false result. Callers must
// stop on false, before they build any query or parameters with the id.
bool TfmKalendarz::wybranySzablon(int id)
{
    if (id >= 1)
        return true;
    kom(kBrakSzablonu, vynKmn::kmnInformacja);
    return false;
}

// Returns true when the change may go on. Answering no leaves the flag set, so the next change
// asks again; another answer clears it, and later changes pass without a question.
bool TfmKalendarz::ostrzez()
{
    if (!m_ostrzezenie)
        return true;
    if (kom(kOstrzezenie, vynKmn::kmnZapytanie) == vynKmn::odpNie)
        return false;
    m_ostrzezenie = false;
    return true;
}

// Taking the later of the two dates keeps the range from ending before it starts: with a start on
// 5 May and a last day reported as 4 May the result is 5 May.
QDate TfmKalendarz::doDnia() const
{
    // The selection's end is the day after its last day.
    return std::max(schMain->selectedLastDay(), schMain->selectionStart().date());
}

void TfmKalendarz::sbDodajClick()
{
    dodajDni();
}

// Sends the selected range to the template save operation. The operation's result is not looked
// at: the reload runs either way, so the scheduler shows what is really stored.
void TfmKalendarz::dodajDni()
{
    if (trybPracownika())
        szablonPracownika();
    const int kps = Szablon();
    // The template is checked first, so nobody is asked about changing a shared template when none
    // is chosen.
    if (!wybranySzablon(kps) || !ostrzez())
        return;
    // The start may carry a time of day, but the end is a date only and is the last selected day
    // itself, not the day after it.
    TAppMapa params{{QStringLiteral("ID_KPS"), QString::number(kps)},
                    {QStringLiteral("DATA_OD"), tekstDaty(schMain->selectionStart())},
                    {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(doDnia())}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_KPS"), LogKps::iZAPISZ_SZABLON, &params, this, 0, &wynik);
    Odswiez();
}

// The row's FK_PRC decides what is edited. Without an employee it is a template day, which needs
// the shared-template consent and goes to the template save operation by ID. With one it opens the
// MI_URP editor, and no consent is asked. A row that cannot be read skips both, and the reload
// still runs.
void TfmKalendarz::edytujDzien(int id)
{
    // The right is tested before the employee's template is read again, so a refused user leaves
    // the panel's choice untouched.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_PRC_KPR_EDC"), QStringLiteral("UPRAWNIENIA_MODULY"))) {
        kom(kBrakPrawa, vynKmn::kmnInformacja);
        return;
    }
    if (trybPracownika())
        szablonPracownika();
    if (!wybranySzablon(Szablon()))
        return;
    TvynView *widok = AppIF->Views.Val(IDX("MI_KND"));
    TvynRecord wiersz;
    if (widok && widok->SelectRecordPk(&wiersz, QString::number(id), true) > 0) {
        if (vynValue(&wiersz, QStringLiteral("FK_PRC")).isEmpty()) {
            if (!ostrzez())
                return;
            TAppMapa params{{QStringLiteral("ID"), QString::number(id)}};
            TAppMapa wynik;
            TLog::OperacjaObiektu(IDX("MI_KPS"), LogKps::iZAPISZ_SZABLON, &params, this, 0, &wynik);
        } else if (const auto &edycja = AppIF->Edits.Val(IDX("MI_URP"))) {
            TAppMapa params;
            TAppMapa wartosci;
            edycja(IDX("MI_URP"), true, QString::number(id), &params, &wartosci, this);
        }
    }
    Odswiez();
}

// Deletes the template's days from the first to the last selected one, both included, because
// BETWEEN takes in its two ends.
void TfmKalendarz::Usun()
{
    // Service orders, production orders and work time are not deleted here.
    if (!tryb("PRC"))
        return;
    if (trybPracownika())
        szablonPracownika();
    const int kps = Szablon();
    if (!wybranySzablon(kps))
        return;
    // One question serves two purposes: while the shared-template warning is pending its text
    // replaces the ordinary delete question, so the user is not asked twice.
    if (kom(m_ostrzezenie ? kOstrzezenie : QStringLiteral("Czy na pewno usunąć wybrany rekord?"), vynKmn::kmnZapytanie)
        == vynKmn::odpNie)
        return;
    m_ostrzezenie = false;
    const std::vector<w::SchedulerEventRef> zaznaczone = schMain->selectedEvents();
    if (!zaznaczone.empty() && zaznaczone.front().isValid()) {
        const w::SchedulerEvent *e = zaznaczone.front().event();
        const int id = e->id.toInt();
        // A text that is not a number converts to 0, so such an event ends the method before
        // anything is deleted.
        if (id < 1)
            return;
        // Leave is recognised by this exact caption, so it must stay the same as the text that the
        // events are given.
        if (e->caption == u"U - Urlop")
            if (TvynTable *urlopy = tabela("MI_URP"))
                urlopy->DeleteWhere(QStringLiteral(" WHERE ID = ") + QString::number(id));
    }
    // The dates go into the text as ISO dates of the selection only.
    if (TvynTable *dni = tabela("MI_KSZ"))
        dni->DeleteWhere(QStringLiteral(" WHERE FK_KSZ_KPS = %1 AND DZIEN BETWEEN '%2' AND '%3'")
                             .arg(QString::number(kps), schMain->selectionStart().date().toString(Qt::ISODate),
                                  doDnia().toString(Qt::ISODate)));
    Odswiez();
}

// Removes all days of the template whatever the selection is, hence its own question after the
// shared-template one. Nothing but a clear yes goes on.
void TfmKalendarz::sbWyczyscClick()
{
    const int kps = Szablon();
    if (!wybranySzablon(kps) || !ostrzez())
        return;
    if (kom(QStringLiteral("Czy na pewno wyczyścić szablon kalendarza pracy?"), vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return;
    if (TvynTable *dni = tabela("MI_KSZ"))
        dni->DeleteWhere(QStringLiteral(" WHERE FK_KSZ_KPS = ") + QString::number(kps));
    Odswiez();
}

// Generates days from a pattern using two dialogs: DI_SEL gives the range and the weekdays,
// DI_KLN_PRC gives the hours, status, remarks and colour of the day. Cancelling either one leaves
// before the procedure runs, so nothing is written.
void TfmKalendarz::btZaznaczClick()
{
    const int kps = Szablon();
    if (!wybranySzablon(kps))
        return;
    TAppMapa wybor{{QStringLiteral("DATA_OD"), tekstDaty(schMain->selectionStart())},
                   {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(doDnia())}};
    TAppMapa bezParametrow;
    if (AppIF->Dialog(IDX("DI_SEL"), &wybor, &bezParametrow, this) <= 0)
        return;
    // Both stay "0" unless the alternating option is ticked; a period name not found in kOkresy
    // also leaves the kind at "0".
    QString rodzajOkresu = QStringLiteral("0");
    QString okres = QStringLiteral("0");
    if (prawda(vynValue(&wybor, QStringLiteral("PARZYSTE_NIEPARZYSTE")))) {
        const QString nazwa = vynValue(&wybor, QStringLiteral("OKRES"));
        for (const TOkres &o : kOkresy)
            if (nazwa == QString::fromUtf8(o.nazwa))
                rodzajOkresu = QLatin1String(o.rodzaj);
        okres = vynValue(&wybor, QStringLiteral("INTERWAL"));
    }
    TAppMapa dzien{{QStringLiteral("FK_KZP_KPS"), QString::number(kps)}};
    TAppMapa bezParametrowDnia;
    if (AppIF->Dialog(IDX("DI_KLN_PRC"), &dzien, &bezParametrowDnia, this) <= 0)
        return;
    // The range is read back from the dialog's map, not from the scheduler, so dates changed in
    // the dialog take effect.
    TAppMapa we{{QStringLiteral("PI_DATA_START"), vynValue(&wybor, QStringLiteral("DATA_OD"))},
                {QStringLiteral("PI_DATA_STOP"), vynValue(&wybor, QStringLiteral("DATA_DO"))},
                {QStringLiteral("PI_ID_KSZ"), QString::number(kps)},
                {QStringLiteral("PI_DNI"), wzorDni(wybor)},
                {QStringLiteral("PI_SWIETA"),
                 prawda(vynValue(&wybor, QStringLiteral("WOLNE"))) ? QStringLiteral("1") : QStringLiteral("0")},
                {QStringLiteral("PI_RODZAJ_OKRESU"), rodzajOkresu},
                {QStringLiteral("PI_OKRES"), okres}};
    // The day dialog's keys become procedure parameters by adding the prefix, for example STATUS
    // to PI_STATUS.
    for (const char *pole : {"GODZINA_OD", "GODZINA_DO", "STATUS", "UWAGI", "KOLOR"})
        we[QStringLiteral("PI_") + QLatin1String(pole)] = vynValue(&dzien, QLatin1String(pole));
    AppLog::SPExecute(IDX("SPI_P_KND_GENERUJ_DNI"), &we);
    Odswiez();
}

void TfmKalendarz::cxButton1Click()
{
    // NOWY is the one difference from btKopiujDoInnegoSzablonuClick(). The returned template is
    // selected before the reload, so that the reload shows it; 0 or less changes nothing.
    if (const int nowy = kopiuj({{QStringLiteral("NOWY"), QStringLiteral("1")}}, this, Szablon()); nowy > 0) {
        wypelnijSzablony(nowy);
        Odswiez();
    }
}

void TfmKalendarz::btKopiujDoInnegoSzablonuClick()
{
    if (const int cel = kopiuj({}, this, Szablon()); cel > 0) {
        wypelnijSzablony(cel);
        Odswiez();
    }
}

// The combo is refilled even when nothing was picked, because templates may have been changed in
// the list. The earlier id is kept from before the list opens and is selected again in that case.
void TfmKalendarz::btSzablonLstClick()
{
    const int poprzedni = Szablon();
    const int kps = IDX("MI_KPS");
    TAppMapa params{{QStringLiteral("_@REFRESH_ALL_AFTER_EDIT"), QStringLiteral("1")}};
    const int wybrany = AppIF->fmLista(kps, true, kps, kps, &params, this);
    wypelnijSzablony(wybrany >= 1 ? wybrany : poprzedni);
    Odswiez();
}

// Without a template, or in another calendar kind, the list stays empty and the panel is shown
// with its pairs hidden. Empty parts are skipped, so a trailing comma does not add a colour 0.
void TfmKalendarz::PokazLegende()
{
    paLegenda->show();
    const int kps = Szablon();
    QStringList kolory;
    if (kps >= 1 && tryb("PRC")) {
        TAppMapa we{{QStringLiteral("PI_ID_KPS"), QString::number(kps)}};
        TAppMapa wy;
        AppLog::SPExecute(IDX("SPI_P_KND_KOLORY_ZAZNACZANIA"), &we, &wy);
        kolory = vynValue(&wy, QStringLiteral("PO_LISTA_KOLOROW")).split(u',', Qt::SkipEmptyParts);
    }
    WypelnijLegende(kolory);
}

// Everything is hidden first because the previous template may have used more colours: going from
// five to two must leave pairs three to five invisible. With twelve colours the last three are
// dropped, which keeps the index inside the arrays.
void TfmKalendarz::WypelnijLegende(const QStringList &kolory)
{
    for (int i = 0; i < iKOLORY; ++i) {
        ccbKolor[i]->hide();
        laKolor[i]->hide();
    }
    for (int i = 0; i < std::min<int>(iKOLORY, int(kolory.size())); ++i)
        UstawLegende(i, kolory[i].trimmed().toInt());
}

void TfmKalendarz::UstawLegende(int pozycja, int kolor)
{
    QLabel *pole = ccbKolor[pozycja];
    // Keeps the stored colour number on the box, as the palette holds only the colour converted
    // from it.
    pole->setProperty("kolor", kolor);
    QPalette paleta = pole->palette();
    paleta.setColor(QPalette::Window, kln::KolorEtykiety(kolor));
    pole->setPalette(paleta);
    pole->show();
    TvynTable *dni = tabela("MI_KSZ");
    TvynRecord wiersz;
    // The colour column is compared as a number.
    const QString gdzie = QStringLiteral(" WHERE FK_KSZ_KPS = %1 AND KOLOR_ZAZNACZANIA = %2 ORDER BY DZIEN")
                              .arg(QString::number(Szablon()), QString::number(kolor));
    QLabel *opis = laKolor[pozycja];
    // The rows are ordered by day, so the one read is the earliest day in this colour, and its
    // hours stand for the colour in the label.
    if (!dni || dni->SelectRecordWhere(&wiersz, gdzie, true) <= 0) {
        opis->hide();
        return;
    }
    const QString status = vynValue(&wiersz, QStringLiteral("STATUS"));
    if (status == u"0")
        opis->setText(QStringLiteral("Dzień roboczy od ") + vynValue(&wiersz, QStringLiteral("GODZINA_OD"))
                      + QStringLiteral(" do ") + vynValue(&wiersz, QStringLiteral("GODZINA_DO")));
    else if (status == u"1")
        opis->setText(QStringLiteral("Dzień wolny"));
    else if (status == u"2")
        opis->setText(QStringLiteral("Święto"));
    opis->show();
}
