// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLinieLst.h"

#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// Builds a list of document lines with a header panel and a product search on top of the dependent
// list. Both constructors store the mode table and then run zbuduj, which adds the controls to the
// panels the base class made. The table is held as a span, so the array behind it must outlive the
// frame. The button, F6 and OnShow all end in ZmienTrybWyszukiwania(int), which alone paints the
// mode and then places the focus. Derived lists fill the header through Etykieta and set the sums
// through UstawSumy.
TfmLinieLst::TfmLinieLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, std::span<const TTryb> tryby)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner),
      m_tryby(tryby)
{
    zbuduj();
}

TfmLinieLst::TfmLinieLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner,
                         std::span<const TTryb> tryby)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner),
      m_tryby(tryby)
{
    zbuduj();
}

TfmLinieLst::~TfmLinieLst() = default;

void TfmLinieLst::zbuduj()
{
    cxgrMain->show();
    sbKlonuj->hide();

    // The document's panel above the search.
    paNaglowek = new QWidget(paMain);
    auto *naglowek = new QHBoxLayout(paNaglowek);
    naglowek->setContentsMargins(6, 2, 6, 2);
    // Inserting at the index of the search panel pushes that panel down, so the header lands
    // directly above it.
    if (auto *glowny = qobject_cast<QBoxLayout *>(paMain->layout()))
        glowny->insertWidget(glowny->indexOf(paFilters), paNaglowek);

    // The search: mode label and button, the code field.
    paFilters->show();
    laFilter->setText(QStringLiteral("Tryb szukania [F6]"));
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    btTrybWyszukiwania = new QPushButton(paFilters);
    btTrybWyszukiwania->setObjectName(QStringLiteral("btTrybWyszukiwania"));
    // The button takes no focus, so a click on it does not by itself pull the cursor out of the
    // code field.
    btTrybWyszukiwania->setFocusPolicy(Qt::NoFocus);
    btTrybWyszukiwania->setMinimumSize(110, 36);
    filtry->addWidget(btTrybWyszukiwania);
    edKod = new QLineEdit(paFilters);
    edKod->setObjectName(QStringLiteral("edKod"));
    // The filter brings the field's key presses to eventFilter, where Up and Down are caught.
    edKod->installEventFilter(this);
    filtry->addWidget(edKod, 1);
    connect(btTrybWyszukiwania, &QPushButton::clicked, this, [this] { btTrybWyszukiwaniaClick(); });

    miZmien_Tryb_Wyszukiwania = new QAction(QStringLiteral("Zmień tryb wyszukiwania asortymentu"), this);
    miZmien_Tryb_Wyszukiwania->setObjectName(QStringLiteral("miZmien_Tryb_Wyszukiwania"));
    miZmien_Tryb_Wyszukiwania->setShortcut(QKeySequence(Qt::Key_F6));
    // F6 works only while the focus is in this frame or one of its children, so several open lists
    // do not compete for the key. That context also needs the action added to the frame itself,
    // not just to the popup menu.
    miZmien_Tryb_Wyszukiwania->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(miZmien_Tryb_Wyszukiwania);
    if (pmRamka) {
        pmRamka->addSeparator();
        pmRamka->addAction(miZmien_Tryb_Wyszukiwania);
    }
    connect(miZmien_Tryb_Wyszukiwania, &QAction::triggered, this, [this] { miZmien_Tryb_WyszukiwaniaClick(); });
}

QBoxLayout *TfmLinieLst::UkladNaglowka() const
{
    return qobject_cast<QBoxLayout *>(paNaglowek->layout());
}

// Labels line up in the order of the calls, since each one is appended to the header's layout.
QLabel *TfmLinieLst::Etykieta(const char *nazwa, const char *podpis, bool wartosc)
{
    auto *l = new QLabel(QString::fromUtf8(podpis), paNaglowek);
    l->setObjectName(QLatin1String(nazwa));
    if (wartosc) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    UkladNaglowka()->addWidget(l);
    return l;
}

// Takes the grid view as an argument, so a grid other than tvMain can get the same sums.
void lin::sumyLinii(vyn::widgets::GridTableView *tv, const char *kod, std::initializer_list<const char *> wartosci)
{
    SumyListy(*tv, kod, wartosci);
    // The dependent list hides its footer; these show their sums.
    tv->setGroupFooterMode(vyn::widgets::GroupFooterMode::AlwaysVisible);
}

void TfmLinieLst::UstawSumy(const char *kod, std::initializer_list<const char *> wartosci)
{
    lin::sumyLinii(tvMain, kod, wartosci);
}

void TfmLinieLst::OnShow()
{
    // UstawTrybPoczatkowy only stores the number; the caption and colour of the start mode first
    // appear through this call.
    ZmienTrybWyszukiwania(m_tryb);
    TxfmListaZalezna::OnShow();
}

int TfmLinieLst::tryby(int tryb) const
{
    // With three modes, 4 becomes 1 and 3 stays 3. Numbers below 1 pass unchanged and count as an
    // unknown mode, which gets no caption or colour.
    return tryb > static_cast<int>(m_tryby.size()) ? 1 : tryb;
}

void TfmLinieLst::ZmienTrybWyszukiwania(int tryb)
{
    // isHidden tells only of an explicit hide, so the mode can be set before the window is on
    // screen. With the search hidden, neither the mode nor the focus changes.
    if (paFilters->isHidden())
        return;
    m_tryb = tryby(tryb);
    // Modes count from 1 and the table from 0, hence the "- 1" below. The test also covers an
    // empty table, where mode 1 has no entry to read.
    const bool znany = m_tryb >= 1 && m_tryb <= static_cast<int>(m_tryby.size());
    btTrybWyszukiwania->setText(
        znany ? QString::fromUtf8(m_tryby[m_tryb - 1].podpis).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              : QString());
    // Normal, hot and pressed carry the mode's colour.
    btTrybWyszukiwania->setStyleSheet(
        znany ? QStringLiteral("QPushButton, QPushButton:hover, QPushButton:pressed { background-color: %1; }")
                    .arg(m_tryby[m_tryb - 1].kolor.name())
              : QString());
    FokusKodu();
}

void TfmLinieLst::ZmienTrybWyszukiwania()
{
    ZmienTrybWyszukiwania(m_tryb + 1);
}

QString TfmLinieLst::PodpisTrybu() const
{
    // Reads the button, so the text is empty until a known mode has been painted.
    return btTrybWyszukiwania->text().replace(u'\n', u' ');
}

bool TfmLinieLst::KodDostepny() const
{
    // isVisible is false as well when a parent is not shown; FokusKodu then turns to the grid.
    return edKod->isEnabled() && edKod->isVisible();
}

void TfmLinieLst::FokusKodu()
{
    if (KodDostepny())
        edKod->setFocus();
    else
        tvMain->setFocus();
}

void TfmLinieLst::btTrybWyszukiwaniaClick()
{
    ZmienTrybWyszukiwania();
}

void TfmLinieLst::miZmien_Tryb_WyszukiwaniaClick()
{
    ZmienTrybWyszukiwania();
}

bool TfmLinieLst::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edKod && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            tvMain->setFocus();
            // The key is used up here: the first Up or Down only moves the focus, and the grid's
            // row stays where it was until the next press.
            return true;
        }
    }
    return TxfmListaZalezna::eventFilter(watched, event);
}

bool TfmLinieLst::Pytanie(const char *tekst) const
{
    // Without the application interface the answer is No, so Anuluj does not agree to drop changes
    // that nobody confirmed.
    return AppIF && AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnZapytanie) == vynKmn::odpTak;
}

bool TfmLinieLst::Anuluj()
{
    return Pytanie("Czy na pewno anulować wszystkie zmiany?");
}

int TfmLinieLst::NieznanaKomenda(const QString &komenda)
{
    AppIF->Kom(QStringLiteral("Odwołanie do niestniejącej komendy ") + komenda + QStringLiteral("."), vynKmn::kmnBlad);
    // The 0 lets a command handler return this call directly as "nothing done".
    return 0;
}
