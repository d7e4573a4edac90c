// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs of the employee card that do more than show fields: leave, the work calendar with its
// template, rights and attachments.
#include "ufrPrcEdc.h"

#include "uPrcPola.h"

#include "Convert.h"
#include "DataSet.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "LayoutGroup.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogPrc.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynDrzewoUprawnien.h"
#include "uvynFormularz.h"
#include "uvynFrame.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>
#include <functional>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the leave, calendar and rights pages of the card and writes their changes as the user
// makes them. A changed leave field runs ObliczDniWolne, which stores both day counts and
// refreshes the totals, while wejscie and wyjscie remember a field's text and put it back if the
// balance falls below zero. A chosen template goes through its procedure, then into the employee
// record, then into a calendar refresh. A click on a right goes through the employee logic and is
// read back from the rights query. All these writes are keyed by PkValue.
const QString kUjemne = QStringLiteral("Nie można wpisywać ujemnych wartości!");
const QString kPonizejZera = QStringLiteral("Pozostała liczba dni urlopu nie może być mniejsza od zera!");

// The three unbound totals of the leave tab.
constexpr std::pair<const char *, const char *> kSumy[] = {
    {"ceLacznyUrlop", "    Łączna ilość dni urlopu"},
    {"ceWykorzystanyUrlop", "Wykorzystany urlop"},
    {"cePozostalo", "Pozostało"},
};

int calkowita(const w::CalcEdit *pole)
{
    const QVariant v = pole ? pole->value() : QVariant();
    return v.isValid() && !v.isNull() ? int(std::trunc(v.toDouble())) : 0;
}

// An absent control gives an empty string, which wyjscie takes as "nothing remembered".
QString tekstPola(const w::CalcEdit *pole)
{
    return pole ? vyn::rtl::VarToStr(pole->value()) : QString();
}

}   // namespace

// Searches the card's children by object name at each call, so it finds a field only after its
// page has been built, and gives null otherwise.
w::CalcEdit *TfrPrcEdc::liczba(const char *nazwa) const
{
    return findChild<w::CalcEdit *>(QLatin1String(nazwa));
}

QWidget *TfrPrcEdc::zbudujUrlopy()
{
    auto *g = new w::LayoutGroup(QStringLiteral("lcgUrlopSumy"), w::LayoutGroup::Vertical);
    for (const auto &[nazwa, podpis] : kSumy) {
        auto *pole = Edytor<w::CalcEdit>(QLatin1String(nazwa), w::EditKind::Calc,
                                         [](w::EditProperties &e) { e.decimalPlaces = 0; });
        // Disabled because these values are computed in ObliczDniWolne and not typed in.
        pole->setEnabled(false);
        // The item's name is the control's name without "ce": "cePozostalo" becomes "Pozostalo".
        Pozycja(g, QLatin1String(nazwa).mid(2), QString::fromUtf8(podpis), pole);
    }
    // Left empty here; RamkiZalezne finds it by the name "lciUrp" and registers the leave list in
    // it.
    auto *lista = new w::LayoutItem(QStringLiteral("lciUrp"), QStringLiteral("Urlopy"));
    lista->setCaptionVisible(false);
    lista->setFillsVertically(true);
    g->addItem(lista, 1);
    // Both entry fields must already be on the card, since they are looked up and not created
    // here. Each is paired with the address of its own remembered text, so that the lambda below
    // writes to the member and not to a copy.
    for (const auto &[nazwa, zapamietany] :
         {std::pair{"ceUrlop", &m_urlop}, std::pair{"ceUrlopZalegly", &m_urlopZalegly}})
        if (w::CalcEdit *pole = liczba(nazwa)) {
            // Each change recomputes the totals at once, while the check for a negative balance
            // waits until editing is finished.
            connect(pole, &w::EditorWidget::valueChanged, this, &TfrPrcEdc::ObliczDniWolne);
            connect(pole, &w::EditorWidget::editingFinished, this,
                    [this, pole, zapamietany] { wyjscie(pole, *zapamietany); });
            // Focus arrives at the inner input widget and not at the editor around it, so the
            // filter must sit there; eventFilter compares against the same widget.
            pole->inputWidget()->installEventFilter(this);
        }
    return g;
}

QWidget *TfrPrcEdc::zbudujKalendarz()
{
    // Starts without pages; utworzKalendarz hands it to the frame controller, through which the
    // calendar frame is registered.
    pcKalendarz = new QTabWidget;
    pcKalendarz->setObjectName(QStringLiteral("pcKalendarz"));
    if (auto *b = findChild<w::ButtonEdit *>(QStringLiteral("edSzablon"))) {
        // Typing is blocked because a template is an id, set through the chooser's buttons.
        b->setReadOnly(true);
        connect(b, &w::EditorWidget::buttonClicked, this, &TfrPrcEdc::cxButtonEdit1PropertiesButtonClick);
    }
    auto *pozycja = new w::LayoutItem(QStringLiteral("lcipcKalendarz"), QString(), pcKalendarz);
    pozycja->setCaptionVisible(false);
    pozycja->setFillsVertically(true);
    return pozycja;
}

QWidget *TfrPrcEdc::zbudujUprawnienia()
{
    dbtlUprawnienia = new w::TreeList;
    dbtlUprawnienia->setObjectName(QStringLiteral("dbtlUprawnienia"));
    // The image list is held by the card so that the pictures live as long as the tree's page is
    // in use.
    ilUztUpr = vyn::views::UstawDrzewoUprawnien(*dbtlUprawnienia,
                                                {QStringLiteral("AKTYWNE"), QStringLiteral("FK_UPR"),
                                                 QStringLiteral("FK_RODZIC"), QStringLiteral("KOLEJNOSC")});
    // The state pictures are worked out from the nodes, so they have to be set again after every
    // rebuild.
    connect(dbtlUprawnienia, &w::TreeList::rebuilt, this, &TfrPrcEdc::odswiezStany);
    connect(dbtlUprawnienia, &w::TreeList::stateImageClicked, this, &TfrPrcEdc::dbtlUprawnieniaClick);
    auto *pozycja = new w::LayoutItem(QStringLiteral("lciUprawnienia"), QString(), dbtlUprawnienia);
    pozycja->setCaptionVisible(false);
    pozycja->setFillsVertically(true);
    return pozycja;
}

// Only listens: the event is passed on to the base in every case, so focus handling is unchanged.
bool TfrPrcEdc::eventFilter(QObject *obiekt, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        for (const auto &[nazwa, zapamietany] :
             {std::pair{"ceUrlop", &m_urlop}, std::pair{"ceUrlopZalegly", &m_urlopZalegly}})
            if (w::CalcEdit *pole = liczba(nazwa); pole && pole->inputWidget() == obiekt)
                wejscie(pole, *zapamietany);
    return TxfrEdycja::eventFilter(obiekt, event);
}

void TfrPrcEdc::RamkiZalezne()
{
    // Created before the AppIF test, so the tab register exists even when no lists can be opened.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    if (!AppIF)
        return;
    const struct
    {
        int n;
        const char *element;
        const char *pole;
    } listy[] = {{IDX("MI_URP"), "lciUrp", "FK_PRC"}, {IDX("MI_ZLC"), "lciZalaczniki", "ID_REKORDU"}};
    for (const auto &l : listy) {
        // A list that is not registered in the application is skipped and its item stays empty.
        if (!AppIF->ListFrames.Exs(l.n))
            continue;
        // Both by the record key: a clone's own rows when cloning.
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QLatin1String(l.pole)},
                        {QStringLiteral("_@FK_VALUE"), PkValue},
                        {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                        {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
        // A record key alone does not say which kind of record it belongs to, so the attachment
        // list also gets this card's logic index.
        if (l.n == IDX("MI_ZLC"))
            params[QStringLiteral("MI")] = QString::number(LogicIndex);
        auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(l.n, l.n, l.n, &params, this));
        if (!lista)
            continue;
        Zakladki->Rejestruj(lista, findChild<w::LayoutItem *>(QLatin1String(l.element)));
        // The used days are summed from the leave rows, so the totals are computed again each time
        // that list opens.
        if (l.n == IDX("MI_URP") && lista->iqMain)
            connect(lista->iqMain.get(), &vyn::rtl::DataSet::opened, this, &TfrPrcEdc::ObliczDniWolne);
    }
}

// Does nothing without the employee table or a positive key, so a card with no record key yet
// writes nothing.
void TfrPrcEdc::zapiszPola(const TMapa &pola) const
{
    TvynTable *pracownicy = prc::Tabela("MI_PRC");
    if (!pracownicy || PkValue.toInt() <= 0)
        return;
    TvynRecord wartosci(pola.begin(), pola.end());
    QString pole;
    pracownicy->UpdatePk(&wartosci, pole, PkValue, true, true);
}

// With 26 days, 4 overdue and 10 used, the totals show 30, 10 and 20. Both entry fields must
// exist, or nothing is computed or written.
void TfrPrcEdc::ObliczDniWolne()
{
    w::CalcEdit *urlop = liczba("ceUrlop");
    w::CalcEdit *zalegly = liczba("ceUrlopZalegly");
    if (!urlop || !zalegly)
        return;
    const int a = calkowita(urlop), b = calkowita(zalegly);
    // One negative field stops the whole pass: it is set to 0, and neither count is written here,
    // not even the valid one.
    if (a < 0 || b < 0) {
        AppIF->Kom(kUjemne, vynKmn::kmnInformacja);
        for (w::CalcEdit *pole : {urlop, zalegly})
            if (calkowita(pole) < 0)
                pole->setValue(0);
        return;
    }
    zapiszPola({{QStringLiteral("ILOSC_DNI_URLOPU"), QString::number(a)},
                {QStringLiteral("ILOSC_DNI_URL_ZALEGLY"), QString::number(b)}});
    // Stays 0 without a key or the leave table; an empty sum, as for an employee with no leave
    // rows, also converts to 0.
    int wykorzystany = 0;
    if (TvynTable *urlopy = prc::Tabela("MI_URP"); urlopy && PkValue.toInt() > 0) {
        const TvynRecord warunek{{QStringLiteral("FK_PRC"), PkValue}};
        QString suma;
        urlopy->SelectFieldWhere(suma, QStringLiteral("SUM( ILOSC_DNI )"), urlopy->MakeWhere(&warunek, QString()));
        wykorzystany = suma.trimmed().toInt();
    }
    liczba("ceLacznyUrlop")->setValue(a + b);
    liczba("ceWykorzystanyUrlop")->setValue(wykorzystany);
    // May go below zero, for example 26 + 4 - 32 = -2; that is accepted here and judged in
    // wyjscie.
    liczba("cePozostalo")->setValue(a + b - wykorzystany);
}

void TfrPrcEdc::wejscie(w::CalcEdit *pole, QString &zapamietany)
{
    zapamietany = tekstPola(pole);
}

// Relies on "cePozostalo" being up to date from ObliczDniWolne. If 20 is changed to 5 with 12 days
// used and none overdue, the balance is -7, so the message is shown and 20 comes back.
void TfrPrcEdc::wyjscie(w::CalcEdit *pole, QString &zapamietany)
{
    if (zapamietany.isEmpty() || calkowita(liczba("cePozostalo")) >= 0)
        return;
    AppIF->Kom(kPonizejZera, vynKmn::kmnInformacja);
    // The remembered text is copied and cleared before the field is changed, so a repeated finish
    // signal finds it empty and does not show the message again. The next focus fills it anew.
    const QString wejsciowy = zapamietany;
    zapamietany.clear();
    // Text that is not a number falls back to 0, and a fraction is cut off.
    pole->changeValue(int(std::trunc(vyn::rtl::StrToFloatDef(wejsciowy, 0))));
}

// This and the next three methods run the same steps as the focus and finish signals, for callers
// that name the field directly.
void TfrPrcEdc::ceUrlopEnter()
{
    wejscie(liczba("ceUrlop"), m_urlop);
}

void TfrPrcEdc::ceUrlopExit()
{
    wyjscie(liczba("ceUrlop"), m_urlop);
}

void TfrPrcEdc::ceUrlopZaleglyEnter()
{
    wejscie(liczba("ceUrlopZalegly"), m_urlopZalegly);
}

void TfrPrcEdc::ceUrlopZaleglyExit()
{
    wyjscie(liczba("ceUrlopZalegly"), m_urlopZalegly);
}

void TfrPrcEdc::utworzKalendarz()
{
    if (!IF || !AppIF)
        return;
    // The controller is found by name, so an existing one is reused. m_kontroler becomes true only
    // when this card had it created.
    if (!IF->FrameControllers.Exs(prc::kKontrolerKalendarza)) {
        TvynParametry utworz;
        utworz.InsOvr(QStringLiteral("NAME"), prc::kKontrolerKalendarza);
        utworz.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), pcKalendarz);
        IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &utworz);
        m_kontroler = IF->FrameControllers.Exs(prc::kKontrolerKalendarza);
    }
    TvynParametry p;
    p.InsOvr(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), prc::kKontrolerKalendarza);
    // The creator's name contains the module's number: if the index were 57, it would be
    // "MI_57_FRAME_CREATE".
    p.InsOvr(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QStringLiteral("MI_%1_FRAME_CREATE").arg(IDX("MI_KALENDARZ")));
    p.InsOvr(QStringLiteral("FCN:MAIN_INDEX"), QStringLiteral("MI_KALENDARZ"));
    p.InsOvr(QStringLiteral("_@TRANSACTION"), QStringLiteral("1"));
    p.InsOvr(QStringLiteral("TYP"), QStringLiteral("PRC"));
    p.InsOvr(QStringLiteral("FK_PRC"), PkValue);
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
    // Stays null when no frame was created or it is of another type, so users of Kalendarz must
    // test it.
    Kalendarz =
        p.Obiekty.Exs(QStringLiteral("FCR:_CREATED_FRAME")) ? qobject_cast<TvynFrame *>(p.Obiekty.Val()) : nullptr;
}

void TfrPrcEdc::cxButtonEdit1PropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        Szablon->SetNullId(QString());
        UstawSzablonPracownikowi(prc::kNull);
        return;
    }
    const int kps = IDX("MI_KPS");
    TAppMapa params;
    // Here the list is opened for choosing and answers with an id. Anything below 1 means no
    // choice, and the present template is kept.
    const int id = AppIF ? AppIF->fmLista(kps, true, kps, kps, &params, this) : 0;
    if (id < 1)
        return;
    Szablon->ChangeId(id);
    UstawSzablonPracownikowi(QString::number(id));
}

// The refresh comes last so that the calendar reads its data after both the procedure and the
// record update.
void TfrPrcEdc::UstawSzablonPracownikowi(const QString &szablon)
{
    if (szablon != prc::kNull) {
        TAppMapa we{{QStringLiteral("PI_ID_PRC"), PkValue}, {QStringLiteral("PI_ID_KPS"), szablon}};
        AppLog::SPExecute(IDX("SPI_P_PRC_SZABLON_PRACY"), &we);
    }
    zapiszPola({{QStringLiteral("FK_PRC_KPS"), szablon}});
    if (Kalendarz)
        Kalendarz->Refresh(0);
}

// ---- rights ----

void TfrPrcEdc::otworzUprawnienia()
{
    TvynTable *pracownicy = prc::Tabela("MI_PRC");
    // The rights query needs the transaction of the employee table's back-end; with another kind
    // of back-end the tree is left unopened.
    auto *t = pracownicy ? dynamic_cast<TvynDbTechIBC *>(pracownicy->getDbT()) : nullptr;
    if (!t)
        return;
    iqUprawnienia->setParam(QStringLiteral("ID"), PkValue.toInt());
    // Set before opening, so the query also sees changes of this card that are not yet committed.
    iqUprawnienia->setTransaction(t->getTransaction());
    iqUprawnienia->open();
    dbtlUprawnienia->fullExpand();
}

int TfrPrcEdc::CalcIndex(const w::TreeListNode *wezel) const
{
    return vyn::views::StanUprawnienia(*dbtlUprawnienia, wezel);
}

void TfrPrcEdc::odswiezStany()
{
    vyn::views::OdswiezStanyUprawnien(*dbtlUprawnienia);
}

void TfrPrcEdc::dbtlUprawnieniaClick(w::TreeListNode *wezel)
{
    if (!wezel)
        return;
    // Tree columns are named after the tree plus the field, as in "dbtlUprawnieniaFK_UPR".
    const auto pole = [&](const char *kolumna) {
        return vyn::rtl::VarToStr(dbtlUprawnienia->value(
            wezel, dbtlUprawnienia->columnIndex(QStringLiteral("dbtlUprawnienia") + QLatin1String(kolumna))));
    };
    // Taken before the refresh: the rebuild may replace the nodes, so the key, not the node, finds
    // the place again.
    const QString prawo = pole("FK_UPR");
    // AKTYWNE carries the wanted value, the opposite of the present one ("1" sends "0"), while
    // STAN carries the state shown before the click.
    TAppMapa params{{QStringLiteral("PRC_ID"), PkValue},
                    {QStringLiteral("UPR_ID"), prawo},
                    {QStringLiteral("AKTYWNE"), pole("AKTYWNE") == u"1" ? QStringLiteral("0") : QStringLiteral("1")},
                    {QStringLiteral("STAN"), QString::number(CalcIndex(wezel))}};
    // Holds the tree's updates until the refreshed rows are in and the clicked right is located
    // again; it must be matched by endUpdate.
    dbtlUprawnienia->beginUpdate();
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_PRC"), LogPrc::sZaznaczUprawnienie, &params, this, 0, &wynik);
    iqUprawnienia->refresh();
    dbtlUprawnienia->locateByKey(prawo);
    dbtlUprawnienia->endUpdate();
}
