// SPDX-License-Identifier: GPL-3.0-or-later
#include "ucxPageControlFrameController.h"

#include "Convert.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "MessageBox.h"
#include "uRejestracja.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

// Keeps a tab page for each open frame of a tab widget and carries both through opening,
// activating and closing. Opening runs from NewFrame, which refuses re-entry and a full set,
// through nowaRamka, which obtains the frame, to umiesc, which lays it on a page and records both
// under one key. OnCanClose goes the other way: it takes the key from the current page's object
// name, so the page to close has to be current first. The action at the end builds a controller
// over a given tab widget and registers it by name.
const QString kMainIndex = QStringLiteral("FCN:MAIN_INDEX");
const QString kOwner = QStringLiteral("FCR:FRAME_OWNER");

QString tekst(TvynParametry *p, const QString &klucz)
{
    return vyn::rtl::VarToStr(p->Val(klucz));
}

void zapiszBlad(const QString &gdzie)
{
    tarvo::ZapiszWyjatek(QStringLiteral("[FRAME_CONTROLLER] ") + gdzie);
}

// Clears the flag on every way out.
class Zajety
{
public:
    explicit Zajety(bool &flaga) : m_flaga(flaga) { m_flaga = true; }
    ~Zajety() { m_flaga = false; }
    Zajety(const Zajety &) = delete;
    Zajety &operator=(const Zajety &) = delete;

private:
    bool &m_flaga;
};

}   // namespace

// Without a tab widget the object stays inert: NewFrame and Activate then return false.
TcxPageControlFrameController::TcxPageControlFrameController(QTabWidget *pageControl, TvynInterface *registry)
    : m_rejestr(registry ? registry : IF),
      m_pageControl(pageControl)
{
    if (!pageControl)
        return;
    // The null receiver and slot cut whatever was connected to this signal; with two handlers
    // left, one close request would be served twice.
    QObject::disconnect(pageControl, &QTabWidget::tabCloseRequested, nullptr, nullptr);
    // The lambda holds this while its context object is the tab widget, which may outlive the
    // controller, so the connection is kept for the destructor to cut.
    m_zamykanie = QObject::connect(pageControl, &QTabWidget::tabCloseRequested, pageControl,
                                   [this](int indeks) { zamknijZakladke(indeks); });
}

TcxPageControlFrameController::~TcxPageControlFrameController()
{
    QObject::disconnect(m_zamykanie);
}

bool TcxPageControlFrameController::NewFrame(TvynParametry *params)
{
    if (m_busy || !params || !m_pageControl)
        return false;
    // The tenth frame is still accepted at Size() 9; the eleventh request finds 10 and is refused.
    if (Size() >= iMAX_RAMEK) {
        const QString tekst = QStringLiteral("Otwarto zbyt dużo zakładek.");
        if (AppIF) {
            AppIF->Kom(tekst, 0);
        } else {
            vyn::rtl::MessageRequest r;
            r.text = tekst;
            r.kind = vyn::rtl::MessageKind::Information;
            vyn::rtl::messageBox(r);
        }
        return false;
    }
    Zajety zajety(m_busy);
    try {
        return nowaRamka(params);
    } catch (...) {
        zapiszBlad(QStringLiteral("NewFrame"));
    }
    return false;
}

bool TcxPageControlFrameController::nowaRamka(TvynParametry *params)
{
    // The page is the tab widget's child from the start, so that a creator may own the frame by it.
    auto arkusz = std::make_unique<QWidget>(m_pageControl);
    arkusz->hide();
    params->Obiekty.Ins(kOwner, arkusz.get());

    // A caller may hand over a finished frame as FRAME; the creator action runs only without one.
    TvynFrame *ramka = qobject_cast<TvynFrame *>(params->Obiekty.Val(QStringLiteral("FRAME")));
    bool wynik = ramka != nullptr;
    if (!ramka) {
        params->Ins(QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1"));
        const QString tworca = tekst(params, QStringLiteral("FCN:FRAME_CREATOR_NAME"));
        if (m_rejestr && !m_rejestr->ActExs(tworca)) {
            FunkcjaNiedostepna(tworca);
            return false;
        }
        const QVariant odpowiedz = m_rejestr ? m_rejestr->Exe(tworca, params) : QVariant();
        // A missing or non-numeric answer becomes 0 and counts as failure, even if the creator
        // left a frame in the parameters.
        wynik = vyn::rtl::StrToIntDef(vyn::rtl::VarToStr(odpowiedz), 0) > 0;
        ramka = qobject_cast<TvynFrame *>(params->Obiekty.Val(QStringLiteral("FCR:_CREATED_FRAME")));
    }
    if (!wynik || !ramka)
        return false;   // the page goes, with whatever a creator made on it

    zamknijOProgramie(ramka);
    if (!umiesc(ramka, arkusz.get(), params))
        return false;
    arkusz.release();   // the tab widget's now
    return true;
}

// When the frame about to be placed is named fmPrzegladarkaWWW, an open MI_OPROGRAMIE tab is
// closed first. If that identifier were 57, the key looked for would be MI_57.
void TcxPageControlFrameController::zamknijOProgramie(TvynFrame *ramka)
{
    if (ramka->objectName() != u"fmPrzegladarkaWWW" || !AppIF || !AppIF->IConst)
        return;
    const QString klucz = QStringLiteral("MI_") + QString::number(AppIF->IConst(QStringLiteral("MI_OPROGRAMIE")));
    if (!Exs(klucz))
        return;
    // OnCanClose and the delete below both work on the current tab, so this call decides which one
    // goes.
    Activate(klucz);
    bool zamknij = true;
    OnCanClose(m_pageControl, zamknij);
    delete m_pageControl->currentWidget();
}

bool TcxPageControlFrameController::umiesc(TvynFrame *ramka, QWidget *arkusz, TvynParametry *params)
{
    const QString klucz = tekst(params, kMainIndex);
    try {
        m_pageControl->setCurrentIndex(m_pageControl->addTab(arkusz, QString()));
        ramka->AfterCreate();
        auto *uklad = new QVBoxLayout(arkusz);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->addWidget(ramka);
        // A frame wider than the window (an analysis's filter panel, say) never widens the main
        // window, past the screen least of all: the page takes the width it is given.
        arkusz->setMinimumSize(1, 1);
        ramka->BeforeShow();
        ramka->OnShow();
        // The frame is entered in the maps only after its show steps, so the handler below must
        // test whether the entries exist at all.
        Ins(klucz, ramka);
        Tabs.Ins(klucz, arkusz);
        arkusz->setObjectName(klucz);
        m_pageControl->setTabText(m_pageControl->indexOf(arkusz), ramka->getTitle());
        return true;
    } catch (...) {
        // A frame that failed while being placed goes with its tab; the other tabs stay.
        zapiszBlad(klucz);
        // The comparison with ramka spares an entry of the same key that belongs to another frame.
        if (Exs(klucz) && Val() == ramka)
            Del(klucz);
        if (Tabs.Exs(klucz) && Tabs.Val() == arkusz)
            Tabs.Del(klucz);
        // removeTab takes the page off the bar without deleting it; the unique_ptr in nowaRamka
        // still owns the page and frees it, with a frame already laid out on it, once false is
        // returned.
        m_pageControl->removeTab(m_pageControl->indexOf(arkusz));
        return false;
    }
}

QTabWidget *TcxPageControlFrameController::PageControl() const
{
    return m_pageControl;
}

// True means the tab was brought forward; a Refresh that throws is logged and does not change the
// answer.
bool TcxPageControlFrameController::Activate(const QString &key)
{
    if (!m_pageControl || !Exs(key) || !Tabs.Exs(key))
        return false;
    TvynFrame *ramka = Val(key);
    m_pageControl->setCurrentWidget(Tabs.Val(key));
    try {
        ramka->Refresh(0);
    } catch (...) {
        zapiszBlad(key);
    }
    return true;
}

// Frees the frame but leaves its page in the tab widget; the callers here delete the page
// afterwards.
void TcxPageControlFrameController::OnCanClose(QObject *sender, bool &zamknij)
{
    auto *pageControl = qobject_cast<QTabWidget *>(sender);
    if (!pageControl || !pageControl->currentWidget())
        return;
    const QString klucz = pageControl->currentWidget()->objectName();
    Tabs.Del(klucz);
    if (Exs(klucz)) {
        TvynFrame *ramka = Val();
        // The entry goes before BeforeDestroy runs, so code called from there no longer finds the
        // dying frame by its key.
        Del(klucz);
        try {
            ramka->BeforeDestroy();
        } catch (...) {
            zapiszBlad(klucz);
        }
        delete ramka;
    }
    (void)zamknij;
}

void TcxPageControlFrameController::zamknijZakladke(int indeks)
{
    if (!m_pageControl || indeks < 0 || indeks >= m_pageControl->count())
        return;
    // OnCanClose reads the current tab: closing tab 2 while tab 0 is active would otherwise free
    // the frame of tab 0 and delete page 2.
    m_pageControl->setCurrentIndex(indeks);
    bool zamknij = true;
    OnCanClose(m_pageControl, zamknij);
    if (zamknij)
        delete m_pageControl->widget(indeks);
}

TcxPageControlFrameControllerCreate::TcxPageControlFrameControllerCreate()
    : TvynAction(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"))
{}

QVariant TcxPageControlFrameControllerCreate::Action(TvynParametry *params)
{
    auto *pageControl =
        params ? qobject_cast<QTabWidget *>(params->Obiekty.Val(QStringLiteral("PAGE_CONTROL"))) : nullptr;
    TvynInterface *rejestr = getIF() ? getIF() : ::IF;
    if (!pageControl || !rejestr)
        return 0;
    const QString nazwa = tekst(params, QStringLiteral("NAME"));
    // A taken name is refused before a controller is built, because the constructor alone would
    // already take over the tab widget's close requests.
    if (rejestr->FrameControllers.Exs(nazwa))
        return 0;
    rejestr->FrameControllers.Ins(nazwa, new TcxPageControlFrameController(pageControl, rejestr));
    return 1;
}
