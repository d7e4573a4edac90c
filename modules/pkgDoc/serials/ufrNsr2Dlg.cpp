// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrNsr2Dlg.h"

#include "LayoutGroup.h"
#include "uAppData.h"
#include "uNsrWydanie.h"
#include "uvynFormularz.h"
#include "uxfrKolejkaKodow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace w = vyn::widgets;
using vyn::views::Pozycja;

namespace {

// The same constant is appended when a job starts and cut off when its result arrives, so both
// places must keep using it.
const QString kPrzetwarzanie = QStringLiteral("Przetwarzanie...");

struct TTekstWyniku
{
    int wynik;
    const char *tekst;
};

// The search compares codes one by one, so row order does not matter. The texts are UTF-8 and are
// decoded as such in TekstWyniku.
const TTekstWyniku kTeksty[] = {
    {-205, "Brak wystarczającej ilości produktu na stanie"},
    {-206, "Produkt zarezerwowany"},
    {-207, "Błąd dodawania produktu do dokumentu."},
    {-208, "Błąd tworzenia dokumentu"},
    {-210, "Brak numeru seryjnego lub nie jest on w produkcji jednostkowej."},
    {-211, "Produkt zarezerwowany."},
    {-212, "Produkt nie mógł zostać zarezerwowany."},
    {-106, "Produkt niezaplanowany do produkcji."},
    {-105, "Niepoprawny numer seryjny"},
};

QLabel *napis(const char *nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// Surrounding spaces are ignored, so " 12 " gives 12; empty, non-numeric or out-of-range text
// gives domyslna.
int calkowita(const QString &tekst, int domyslna)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : domyslna;
}

}   // namespace

TfrNsr2Dlg::TfrNsr2Dlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frNsr2Dlg"));
    stxTytul->setText(QStringLiteral(" · WYDANIE CZYTNIKIEM · "));
    stxTytul->adjustSize();
    // The queue works on the same AppData map into which TWydanieZadanie hands its results. It has
    // to exist before the timer starts, since tmr1Timer uses it without a check.
    m_kolejka = std::make_unique<TxfrKolejkaKodow>(AppData->Wartosci());
    // emplace leaves a caption already present in the map unchanged.
    Params->emplace(QStringLiteral("_@SECOND_BUTTON_CAPTION"), QStringLiteral("Zakończ"));
    zbudujUklad();
    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    // One tick collects at most one result and starts at most one job, so this interval sets the
    // pace of the whole queue.
    tmr1->setInterval(1000);
    connect(tmr1, &QTimer::timeout, this, &TfrNsr2Dlg::tmr1Timer);
    tmr1->start();
}

// Defined here because the unique_ptr can delete the queue only where its type is complete.
TfrNsr2Dlg::~TfrNsr2Dlg() = default;

void TfrNsr2Dlg::zbudujUklad()
{
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    // There is no confirm step: a code is accepted with Enter in edKod, caught by the event
    // filter.
    btZatwierdz->setVisible(false);
    w::LayoutGroup *g = lcMainGroupControls;
    edKod = new QLineEdit;
    edKod->setObjectName(QStringLiteral("edKod"));
    edKod->installEventFilter(this);
    Pozycja(g, QStringLiteral("Kod"), QStringLiteral("Kod kreskowy"), edKod);
    QLabel *podpowiedz = napis("laPodpowiedz", QStringLiteral("( Kod kreskowy \"0\" zamyka okno ) "));
    podpowiedz->setAlignment(Qt::AlignCenter);
    Pozycja(g, QStringLiteral("Podpowiedz"), QString(), podpowiedz)->setCaptionVisible(false);
    g->addItem(napis("laHistoria", QStringLiteral("Historia")));
    meKody = new QPlainTextEdit;
    meKody->setObjectName(QStringLiteral("meKody"));
    meKody->setReadOnly(true);
    // Tab skips the history, and focus gained by a click is sent back to edKod by the event
    // filter.
    meKody->setFocusPolicy(Qt::ClickFocus);
    meKody->installEventFilter(this);
    Pozycja(g, QStringLiteral("Kody"), QString(), meKody)->setCaptionVisible(false);
    auto *liczniki = new w::LayoutGroup(QStringLiteral("lcgLiczniki"), w::LayoutGroup::Horizontal);
    g->addItem(liczniki);
    lliRazem = napis("lliRazem", QStringLiteral("0"));
    Pozycja(liczniki, QStringLiteral("Razem"), QStringLiteral("Razem kodów"), lliRazem);
    lliBledy = napis("lliBledy", QStringLiteral("0"));
    Pozycja(liczniki, QStringLiteral("Bledy"), QStringLiteral("    w tym niewydanych "), lliBledy);
    setFixedSize(518, 408);
    edKod->setFocus();
}

void TfrNsr2Dlg::hideEvent(QHideEvent *zdarzenie)
{
    // Closed (by "Zakończ", the close box or a code): the queue stops; a job in flight still
    // finishes and hands over, and lines still waiting are not handled.
    m_zamkniety = true;
    tmr1->stop();
    TxfrDialog::hideEvent(zdarzenie);
}

bool TfrNsr2Dlg::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == edKod && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        // Both the main and the keypad Enter end a code. Returning true consumes the key, so it
        // reaches neither the edit nor the dialog's own key handling.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            edKodKeyDown();
            return true;
        }
    }
    // Focus is moved back only after the current focus event has been processed. With edKod as the
    // context object, the call is dropped if the edit is destroyed first.
    if (obiekt == meKody && zdarzenie->type() == QEvent::FocusIn)
        QTimer::singleShot(0, edKod, [this] { edKod->setFocus(); });
    return TxfrDialog::eventFilter(obiekt, zdarzenie);
}

void TfrNsr2Dlg::edKodKeyDown()
{
    // Codes can be entered while a job is running; they wait in m_linie. A line's index there is
    // also the ITEM of its job, so lines must not be removed or reordered.
    m_linie << edKod->text();
    meKody->setPlainText(m_linie.join(QLatin1Char('\n')));
    edKod->clear();
}

QString TfrNsr2Dlg::liniaHistorii(int numer) const
{
    // value() returns an empty string past the end, which lets tmr1Timer ask for the line after
    // the last one.
    return m_linie.value(numer);
}

void TfrNsr2Dlg::ustawLinie(int numer, const QString &tekst)
{
    // Unlike liniaHistorii, this needs an existing index, because operator[] does not extend the
    // list.
    m_linie[numer] = tekst;
    meKody->setPlainText(m_linie.join(QLatin1Char('\n')));
}

// A code without a row counts as success. That is how a document key such as 57 gets its text, and
// why each negative code needs a row.
QString TfrNsr2Dlg::TekstWyniku(int wynik)
{
    for (const TTekstWyniku &t : kTeksty)
        if (t.wynik == wynik)
            return QString::fromUtf8(t.tekst);
    return QStringLiteral("Produkt dodany do dokumentu");
}

// A finished result is collected before the queue is asked for the next step, so one tick can
// close a line and start the following one.
void TfrNsr2Dlg::tmr1Timer()
{
    if (m_zamkniety)
        return;
    if (const std::optional<TxfrKolejkaKodow::Wynik> w = m_kolejka->Zbierz()) {
        // The result belongs to the line it was collected for.
        QString tekst = liniaHistorii(w->wiersz);
        // Only the marker is cut and the code stays: "ABC: Przetwarzanie..." with -211 becomes
        // "ABC: Produkt zarezerwowany."
        if (tekst.endsWith(kPrzetwarzanie))
            tekst.chop(kPrzetwarzanie.size());
        ustawLinie(w->wiersz, tekst + TekstWyniku(w->kod));
        lliRazem->setText(QString::number(m_kolejka->Zebrane()));
        // The label itself holds the error count, so its text must remain a plain number.
        if (w->kod < 0)
            lliBledy->setText(QString::number(calkowita(lliBledy->text(), 0) + 1));
    }
    // The candidate is the line after the queue's current one. It may not exist yet, so Nastepny
    // gets the number of lines along with the text and decides whether to wait, close or start.
    const int wiersz = m_kolejka->Biezacy() + 1;
    const QString kod = liniaHistorii(wiersz);
    switch (m_kolejka->Nastepny(int(m_linie.size()), kod)) {
    case TxfrKolejkaKodow::Krok::Czeka: return;
    case TxfrKolejkaKodow::Krok::Zamknij:
        tmr1->stop();
        close();
        return;
    case TxfrKolejkaKodow::Krok::Uruchom: break;
    }
    // The marker is written before the job is queued, so that it is there to be replaced when the
    // result comes back.
    ustawLinie(wiersz, kod + QStringLiteral(": ") + kPrzetwarzanie);
    (*Params)[QStringLiteral("NUMER_SERYJNY")] = kod;
    (*Params)[QStringLiteral("ITEM")] = QString::number(wiersz);
    TWydanieZadanie::Uruchom(*Params, this);
}
