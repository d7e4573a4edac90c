// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrLista.h"

#include "GridControl.h"
#include "ImageList.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"
#include "uxfrFormForFrame.h"
#include "uxfrOknoBazowe.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Runs a dialog around one replaceable list frame, from building the buttons to handing back a
// result. The constructor builds the widgets, and the first show settles the drill-down level, the
// buttons and the frame's place. Picks and confirmations end in Zamknij, which stores Wynik and
// calls close; closeEvent then reads Wynik to decide whether the frame must agree to a cancel.
// Frames are swapped through ZmienRamkeAktywna, which releases the old one first, so RamkaAktywna
// can be null and is tested before use. Params is shared by the window and its frames, and carries
// options in and selected keys out.
constexpr int kKolorFormy = 14146783;   // stored as 0x00BBGGRR
constexpr QSize kRozmiarProjektu(720, 500);

// Gives 0 when the interface or its IConst function is not set.
int numerRamki(const char *nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

// An image number of the map: -1 when missing or not an integer.
int obrazekRamki(const TAppMapa *mapa, const char *klucz)
{
    return AppLog::vynIntValue(mapa, QString::fromLatin1(klucz), -1);
}

void ustawObrazek(QPushButton *przycisk, int n)
{
    // A missing image parameter arrives as -1 and leaves the button's icon untouched.
    if (n < 0)
        return;
    if (const vyn::widgets::ImageList *lista = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons")))
        przycisk->setIcon(lista->icon(n));
}

}   // namespace

TxfrLista::TxfrLista(bool select, bool confirm, TAppMapa *params, QWidget *owner)
    : QDialog(owner),
      SelectMode(select),
      ConfirmMode(confirm),
      Params(params ? params : &m_pusta)
{
    // Building comes first: it sets the 720 x 500 size that ustawRozmiarIPolozenie starts from,
    // and the buttons that any later resize event moves.
    zbuduj();
    if (IF)
        setWindowTitle(IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString());
    Qt::WindowFlags flagi = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint;
    if (parametr("_@STAY_ON_TOP_FORM", QStringLiteral("0")) == u"1") {
        flagi |= Qt::WindowStaysOnTopHint;
        // Such a window deletes itself once closed, so its opener must not keep the pointer;
        // closeEvent handles this attribute specially.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    setWindowFlags(flagi);
    ustawRozmiarIPolozenie();
    if (AppDebug && AppDebug->IsDebug())
        setWindowTitle(windowTitle() + QStringLiteral(" K:") + QString::fromLatin1(metaObject()->className()));
    Wynik = 0;
}

TxfrLista::~TxfrLista() = default;

void TxfrLista::zbuduj()
{
    resize(kRozmiarProjektu);
    QPalette paleta = palette();
    // The lowest byte is red: 14146783 is 0xD7DCDF, which gives red 223, green 220 and blue 215.
    paleta.setColor(QPalette::Window,
                    QColor(kKolorFormy & 0xFF, (kKolorFormy >> 8) & 0xFF, (kKolorFormy >> 16) & 0xFF));
    setPalette(paleta);
    setAutoFillBackground(true);

    paSelect = new QWidget(this);
    paSelect->setObjectName(QStringLiteral("paSelect"));
    paSelect->setFixedHeight(26);
    auto *ukladSelect = new QHBoxLayout(paSelect);
    ukladSelect->setContentsMargins(0, 0, 0, 0);
    // The group is exclusive by default, so checking one of the two switches releases the other.
    auto *grupa = new QButtonGroup(paSelect);
    const auto przelacznik = [&](const char *nazwa, const QString &tekst, const QString &podpowiedz) {
        auto *b = new QToolButton(paSelect);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        b->setCheckable(true);
        grupa->addButton(b);
        ukladSelect->addWidget(b);
        return b;
    };
    sbStany = przelacznik("sbStany", QStringLiteral("Stany magazynowe"),
                          QStringLiteral("Zagregowane stany surowców i towarów"));
    sbProdukty =
        przelacznik("sbProdukty", QStringLiteral("Egzemplarze produktów"), QStringLiteral("Egzemplarze produktów"));
    ukladSelect->addStretch();
    paSelect->hide();
    connect(sbStany, &QToolButton::clicked, this, &TxfrLista::sbStanyClick);
    connect(sbProdukty, &QToolButton::clicked, this, &TxfrLista::sbProduktyClick);

    paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setFixedHeight(40);
    laTest = new QLabel(paButtons);
    laTest->setObjectName(QStringLiteral("laTest"));
    QFont pogrubiona = laTest->font();
    pogrubiona.setBold(true);
    laTest->setFont(pogrubiona);
    // Never shown: it only lends its bold font to szerokoscNapisu for measuring captions.
    laTest->hide();
    btZamknij = TxfrOknoBazowe::Przycisk(QStringLiteral("btZamknij"), QStringLiteral("Zamknij"), paButtons);
    btWybierz = TxfrOknoBazowe::Przycisk(QStringLiteral("btWybierz"), QStringLiteral("Wybierz"), paButtons);
    btAnuluj = TxfrOknoBazowe::Przycisk(QStringLiteral("btAnuluj"), QStringLiteral("Anuluj"), paButtons);
    btZatwierdz = TxfrOknoBazowe::Przycisk(QStringLiteral("btZatwierdz"), QStringLiteral("Zatwierdź"), paButtons);
    btSecond = TxfrOknoBazowe::Przycisk(QStringLiteral("btSecond"), QStringLiteral("Zatwierdź"), paButtons);
    btCofnij = TxfrOknoBazowe::Przycisk(QStringLiteral("btCofnij"), QStringLiteral("Cofnij"), paButtons);
    btSecond->hide();
    btCofnij->hide();
    connect(btWybierz, &QPushButton::clicked, this, &TxfrLista::Wybierz);
    connect(btZatwierdz, &QPushButton::clicked, this, [this] { Zatwierdz(1); });
    connect(btSecond, &QPushButton::clicked, this, [this] { Zatwierdz(2); });
    connect(btZamknij, &QPushButton::clicked, this, [this] { Zamknij(0); });
    connect(btAnuluj, &QPushButton::clicked, this, [this] { Zamknij(0); });
    connect(btCofnij, &QPushButton::clicked, this, &TxfrLista::Cofnij);

    // Only the two panels are laid out here; ulozRamke later inserts the list between them. The
    // buttons inside paButtons have no layout, so rozmiescPrzyciski has to place them.
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(paSelect);
    uklad->addWidget(paButtons);
}

QString TxfrLista::parametr(const char *klucz, const QString &domyslna) const
{
    return AppLog::vynValue(Params, QString::fromLatin1(klucz), domyslna);
}

void TxfrLista::ustawRozmiarIPolozenie()
{
    TUlozenieOkna zasady;
    zasady.rozmiarM = QSize(625, 375);
    zasady.srodekEkranuBezOkna = true;
    const QRect miejsce = zasady.Uloz(Params, TxfrFormForFrame::OknoGlowne(parentWidget()), QRect(pos(), size()));
    resize(miejsce.size());
    move(miejsce.topLeft());
}

void TxfrLista::ChangeParams()
{
    // The caller's map must live until this call. On a repeated call Params already points to the
    // copy, so nothing is taken from the caller again and the window's own changes stay.
    if (Params != &OwnParams)
        OwnParams = *Params;
    Params = &OwnParams;
}

// ---- showing ----

void TxfrLista::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; running FormShow for them would reset the drill-down level.
    if (!event->spontaneous())
        FormShow();
}

bool TxfrLista::event(QEvent *event)
{
    const bool wynik = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return wynik;
}

void TxfrLista::FormShow()
{
    // -1 means no drill-down, and Wybierz then picks directly. From 0 up, a pick goes through
    // WyborCechy.
    Poziom = -1;
    IdPrdBazowy = 0;
    for (const char *rodzaj : {"WYDANIE", "PRZYJECIE"}) {
        if (!AppData || parametr(rodzaj, QStringLiteral("0")) != u"1")
            continue;
        const QString przedrostek = QString::fromLatin1(rodzaj);
        TAppMapa &wspolne = AppData->Wartosci();
        Poziom = AppLog::vynIntValue(&wspolne, przedrostek + QStringLiteral("_POZIOM"), 0);
        if (Poziom > 0)
            IdPrdBazowy = AppLog::vynIntValue(&wspolne, przedrostek + QStringLiteral("_ID_PRD_BAZOWY"), 0);
        // The first kind set to "1" wins, so WYDANIE goes before PRZYJECIE.
        break;
    }
    if (Poziom > 0 && IdPrdBazowy > 0) {
        // Dalej raises the level itself, so it is lowered first: a remembered 2 becomes 1 and is 2
        // again once Dalej succeeds.
        --Poziom;
        Dalej();
    }
    ustawPrzyciski();
    ulozRamke();
    if (RamkaAktywna) {
        RamkaAktywna->OnShow();
        QWidget *siatka = RamkaAktywna->cxgrMain;
        if (parametr("_@NO_FOCUS", QStringLiteral("0")) != u"1" && siatka && siatka->isVisible())
            siatka->setFocus();
    }
}

void TxfrLista::ustawPrzyciski()
{
    // ConfirmMode outranks SelectMode: with both set, the confirm button shows and the pick button
    // does not.
    btAnuluj->setVisible((SelectMode || ConfirmMode) && parametr("_@HIDE_CANCEL_BUTTON", QStringLiteral("0")) != u"1");
    btZamknij->setVisible(!SelectMode && !ConfirmMode);
    btZatwierdz->setVisible(ConfirmMode);
    btWybierz->setVisible(SelectMode && !ConfirmMode);
    btWybierz->setDefault(btWybierz->isVisible());
    btZatwierdz->setDefault(ConfirmMode);

    if (const QString drugi = parametr("_@SECOND_BUTTON"); !drugi.isEmpty()) {
        btSecond->setText(drugi);
        btSecond->setFixedWidth(szerokoscNapisu(drugi));
        ustawObrazek(btSecond, obrazekRamki(Params, "_@SECOND_BUTTON_IMG"));
        // The left margin of 10, the button and a gap of 10: a caption 76 wide makes a button of
        // 120, and btZatwierdz then starts at 140.
        m_lewySecond = btSecond->width() + 20;
        // The second button takes over as the default, so Enter gives result 2 instead of 1.
        btZatwierdz->setDefault(false);
        btSecond->setDefault(true);
        btSecond->show();
    }
    if (const QString napis = parametr("_@BUTTON_CAPTION"); !napis.isEmpty()) {
        btZatwierdz->setText(napis);
        btZatwierdz->setFixedWidth(szerokoscNapisu(napis));
    }
    ustawObrazek(btZatwierdz, obrazekRamki(Params, "_@BUTTON_IMG"));
    if (const QString napis = parametr("_@CANCEL_BUTTON_CAPTION"); !napis.isEmpty())
        btAnuluj->setText(napis);
    ustawObrazek(btAnuluj, obrazekRamki(Params, "_@CANCEL_BUTTON_IMG"));
    // Must follow the caption changes, because the positions depend on the final widths.
    rozmiescPrzyciski();
}

int TxfrLista::szerokoscNapisu(const QString &tekst) const
{
    return laTest->fontMetrics().horizontalAdvance(tekst) + 44;
}

void TxfrLista::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    rozmiescPrzyciski();
}

void TxfrLista::rozmiescPrzyciski()
{
    const int gora = (paButtons->height() - 30) / 2;
    btWybierz->move(10, gora);
    btSecond->move(10, gora);
    // isVisibleTo ignores whether the window itself is on screen yet, so the place is right during
    // showing too. Without the second button btZatwierdz takes the left edge at 10.
    btZatwierdz->move(btSecond->isVisibleTo(this) ? m_lewySecond : 10, gora);
    btCofnij->move(120, gora);
    const int prawa = paButtons->width() - 10;
    btZamknij->move(prawa - btZamknij->width(), gora);
    btAnuluj->move(prawa - btAnuluj->width(), gora);
}

void TxfrLista::ulozRamke()
{
    auto *uklad = qobject_cast<QVBoxLayout *>(layout());
    if (!uklad || !RamkaAktywna)
        return;
    // Taken out first so that a repeated call does not enter the frame twice. Index 1 is between
    // the two panels, and the stretch of 1 gives the list all the spare height.
    uklad->removeWidget(RamkaAktywna);
    uklad->insertWidget(1, RamkaAktywna, 1);
}

void TxfrLista::FormActivate()
{
    if (AutoInserted || parametr("_@AUTOINSERT") != u"1")
        return;
    // Set before AddRecord: if adding a record opens a form, its closing activates this window
    // again, and the flag keeps that from starting a second insert.
    AutoInserted = true;
    if (RamkaAktywna)
        RamkaAktywna->AddRecord(nullptr, nullptr);
}

// ---- picking and closing ----

void TxfrLista::Wybierz()
{
    if (!RamkaAktywna) {
        Zamknij(0);
        return;
    }
    const QWidget *drzewo = RamkaAktywna->tlFilter;
    const QWidget *fokus = QApplication::focusWidget();
    // While the focus is in the filter tree a pick is ignored, so Enter there does not close the
    // window through the default button.
    if (drzewo && fokus && (fokus == drzewo || drzewo->isAncestorOf(fokus)))
        return;
    const int dodaj = AppLog::vynIntValue(Params, QStringLiteral("_@XFRLISTA_DODAJ"), 0);
    // Add mode is tested before the drill-down and the check column, so neither applies to it.
    if (dodaj >= 1) {
        dodajDoDokumentu(dodaj);
        return;
    }
    if (Poziom >= 0) {
        WyborCechy();
        return;
    }
    // Only a list with a check column insists on a checked row; others go on with the current one.
    if (RamkaAktywna->CheckColumn >= 0 && RamkaAktywna->GetCheckedIdList(QStringLiteral("ID")).isEmpty()) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie wybrano żadnego rekordu."), vynKmn::kmnInformacja);
        return;
    }
    // The selected keys go into Params while the frame still exists, since closing releases it.
    // They reach the caller's map unless ChangeParams has put a copy in its place. An empty list
    // closes with 0, the same as a cancel.
    RamkaAktywna->MultiId(Params);
    Zamknij(RamkaAktywna->SaRekordy() ? RamkaAktywna->BiezaceId() : 0);
}

void TxfrLista::dodajDoDokumentu(int numerListy)
{
    const int id = RamkaAktywna->SaRekordy() ? RamkaAktywna->BiezaceId() : 0;
    if (id > 0 && AppIF) {
        TAppMapa wartosci;
        // If the target list is open, it fills the values handed to the operation; otherwise they
        // stay empty.
        if (TxfmListaBazowa *otwarta = AppIF->OpenLists.Exs(numerListy) ? AppIF->OpenLists.Val(numerListy) : nullptr)
            otwarta->ExecCmd(QStringLiteral("get_dew"), &wartosci);
        // The document line lists and their logic operation that adds a line.
        const std::pair<const char *, int> dokumenty[] = {{"MI_RBF", 1}, {"MI_PBF", 3}};
        for (const auto &[nazwa, operacja] : dokumenty) {
            if (numerListy != numerRamki(nazwa))
                continue;
            if (TLog *logika = AppIF->Logs.Exs(numerListy) ? AppIF->Logs.Val(numerListy) : nullptr)
                logika->Operacja(operacja, Params, this, id, &wartosci);
            // The list is looked up again instead of reusing the earlier pointer, since the
            // operation may have closed it.
            if (parametr("BFLST_REFRESH", QStringLiteral("0")) == u"1" && AppIF->OpenLists.Exs(numerListy))
                AppIF->OpenLists.Val(numerListy)->Refresh(0);
            break;
        }
    }
    (*Params)[QStringLiteral("__FK_NSR")] = QString::number(AppLog::System(QStringLiteral("NSR_ND")));
    RamkaAktywna->Refresh(0);
}

void TxfrLista::Zamknij(int wynik)
{
    // Stored before close, because closeEvent treats 0 as a cancel and any other value as a
    // finished choice.
    Wynik = wynik;
    if (wynik > 0 && AppData) {
        for (const char *rodzaj : {"WYDANIE", "PRZYJECIE"}) {
            if (parametr(rodzaj, QStringLiteral("0")) != u"1")
                continue;
            const QString przedrostek = QString::fromLatin1(rodzaj);
            // FormShow reads these shared values the next time a window opens for the same kind,
            // to resume at this level. A cancel leaves the earlier ones.
            AppData->Wartosci()[przedrostek + QStringLiteral("_POZIOM")] = QString::number(Poziom);
            AppData->Wartosci()[przedrostek + QStringLiteral("_ID_PRD_BAZOWY")] = QString::number(IdPrdBazowy);
        }
    }
    close();
}

void TxfrLista::Zatwierdz(int wynik)
{
    if (!RamkaAktywna)
        Zamknij(0);
    else if (RamkaAktywna->Potwierdz())
        Zamknij(wynik);
}

void TxfrLista::closeEvent(QCloseEvent *event)
{
    if (RamkaAktywna) {
        // Closing from the title bar arrives here with Wynik still 0, so the frame is asked then
        // as well and can keep the window open. Nonzero results skip the question.
        if (Wynik == 0 && !RamkaAktywna->Anuluj()) {
            event->ignore();
            return;
        }
        // The close may come from the list's own handler (a double click): it goes later. A window
        // that goes on closing waits for it: the list's going may turn the event loop (a list it
        // refreshes on the way out), which would otherwise delete the window, and the list with it,
        // while the list is still being destroyed.
        RamkaAktywna->hide();
        if (testAttribute(Qt::WA_DeleteOnClose)) {
            setAttribute(Qt::WA_DeleteOnClose, false);
            // The window's deletion now follows the frame's: destroyed is emitted while the frame
            // is going, and deleteLater leaves the window for a later turn of the event loop.
            connect(RamkaAktywna, &QObject::destroyed, this, &QObject::deleteLater);
        }
        RamkaAktywna->deleteLater();
        RamkaAktywna = nullptr;
    }
    event->accept();
    // Passes Wynik on as the dialog's result code, which exec returns to a modal caller.
    QDialog::done(Wynik);
}

// Escape belongs to the window's cancel button: "Zamknij" when browsing, else "Anuluj".
void TxfrLista::reject()
{
    // When "_@HIDE_CANCEL_BUTTON" hides btAnuluj in a pick or confirm window, neither branch
    // applies and Escape does nothing.
    if (btZamknij->isVisibleTo(this))
        Zamknij(0);
    else if (btAnuluj->isVisibleTo(this))
        btAnulujClick();
}

void TxfrLista::btAnulujClick()
{
    // The first Escape only moves the focus to btAnuluj and the second closes. While btCofnij is
    // visible, Escape goes back in the drill-down instead, unless btAnuluj already has the focus.
    if (btAnuluj->hasFocus())
        Zamknij(0);
    else if (btCofnij->isVisible())
        Cofnij();
    else
        btAnuluj->setFocus();
}

// ---- replacing the hosted list ----

void TxfrLista::UsunRamkeAktywna()
{
    if (!RamkaAktywna)
        return;
    TxfmListaBazowa *ramka = RamkaAktywna;
    // Cleared before BeforeDestroy, so code that runs during it finds no active frame and cannot
    // release this one twice.
    RamkaAktywna = nullptr;
    ramka->BeforeDestroy();
    ramka->hide();
    // Deferred because the call can come from the frame itself: a double click leads through
    // Wybierz and Dalej to here, and its handler must still return into a living object.
    ramka->deleteLater();
}

void TxfrLista::ZmienRamkeAktywna(int n, int logIndeks, int sqlIndeks, TAppMapa *params)
{
    // The old list goes first, so when no new one can be made the window stays empty, with
    // RamkaAktywna null.
    UsunRamkeAktywna();
    if (!AppIF)
        return;
    // With n = 7, a logic number of -2 and an SQL number of 9, the frame is made from 7, 7 and 9.
    TvynFrame *ramka =
        AppIF->fmLista(n, logIndeks == -2 ? n : logIndeks, sqlIndeks == -2 ? n : sqlIndeks, params, this);
    RamkaAktywna = qobject_cast<TxfmListaBazowa *>(ramka);
    if (!RamkaAktywna) {
        // A frame that is not a base list cannot be hosted, so it is deleted at once; for null the
        // delete does nothing.
        delete ramka;
        return;
    }
    ulozRamke();
    // Every new frame needs the handler again. In confirm mode a double click does not pick.
    if (SelectMode && !ConfirmMode)
        RamkaAktywna->OnRecordDblClick = [this](QObject *) { Wybierz(); };
}

void TxfrLista::pokazListeStanow()
{
    // The frame depends on "_@SELECT_ENABLED", but the logic number stays that of MI_PRD in both
    // cases.
    const int n = numerRamki(parametr("_@SELECT_ENABLED") == u"1" ? "MI_SMGWD" : "MI_SMGPR");
    ZmienRamkeAktywna(n, numerRamki("MI_PRD"), n, Params);
}

void TxfrLista::sbStanyClick()
{
    pokazListeStanow();
}

void TxfrLista::sbProduktyClick()
{
    ZmienRamkeAktywna(numerRamki("MI_SMGPRD"), numerRamki("MI_PRD"), numerRamki("MI_NMRSRJ"), Params);
}

// ---- feature drill-down ----

void TxfrLista::WyborCechy()
{
    // Dalej returns false when the current row has no further group, which makes that row the
    // final choice. When it succeeds, the window stays open with the next list.
    if (!Dalej())
        Zamknij(RamkaAktywna && RamkaAktywna->SaRekordy() ? RamkaAktywna->BiezaceId() : 0);
}

bool TxfrLista::Dalej()
{
    if (!RamkaAktywna || !AppIF)
        return false;
    // Read before the list is replaced below. An empty list gives -1.
    const int id = RamkaAktywna->SaRekordy() ? RamkaAktywna->BiezaceId() : -1;
    const int produkty = numerRamki("MI_PRD");
    TvynTable *tabela = AppIF->Tables.Exs(produkty) ? AppIF->Tables.Val(produkty) : nullptr;
    QString grupa;
    // The group decides whether there is a next level; without one nothing has been changed yet,
    // so the caller can still pick the current row.
    if (!tabela || tabela->SelectFieldPk(grupa, QStringLiteral("FK_CGR"), QString::number(id)) <= 0 || grupa.isEmpty())
        return false;
    IdPrdBazowy = id;
    ++Poziom;
    (*Params)[QStringLiteral("ID_PRD_BAZOWY")] = QString::number(id);
    // The base product is already in Params by now, because the new frame receives that map when
    // it is created.
    const int n = numerRamki(parametr("_@SELECT_ENABLED") == u"1" ? "MI_PCCSMG" : "MI_PCCPR");
    ZmienRamkeAktywna(n, produkty, n, Params);
    btCofnij->show();
    return true;
}

bool TxfrLista::Cofnij()
{
    // Covers both the top level, 0, and -1, where no drill-down is running.
    if (Poziom <= 0)
        return false;
    --Poziom;
    if (Poziom == 0) {
        pokazListeStanow();
        IdPrdBazowy = 0;
    }
    btCofnij->setVisible(Poziom > 1);
    return true;
}
