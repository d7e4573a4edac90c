// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrNsr3Dlg.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogEcz.h"
#include "uMfgSloty.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uxfrKolejkaKodow.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>

namespace w = vyn::widgets;
using vyn::views::Pozycja;

namespace {

// Enter in edKod only appends a row to tblNsr; the work happens in the ticks of tmr1, which first
// collect the result of the row started earlier and then start the next one. The job never writes
// to the table: it leaves row, result code and text in the AppData values, and m_kolejka reads
// them from there one tick later. Rows are known by their index alone, so none may be moved or
// removed while the dialog is open. Once m_zamkniety is set, ticks do nothing.
const QString kPrzetwarzanie = QStringLiteral("Przetwarzanie...");
const QString kKomunikatySP = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");

// The whole trimmed text has to be an int: " 7 " gives 7, while "", "7a" or a number outside the
// int range gives domyslna.
int calkowita(const QString &tekst, int domyslna)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : domyslna;
}

QString pole(const TAppMapa *mapa, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, QLatin1String(klucz), domyslna);
}

// The message-table text of a result code; empty when the table has none.
QString tekstKodu(int kod)
{
    // Without the interface or the message procedure the text is empty, and so is the message
    // cell.
    if (!IF || !IF->Funkcje.Exs(kKomunikatySP))
        return QString();
    TvynParametry p(QStringLiteral("NUMER"), kod);
    return IF->F(kKomunikatySP, &p).toString();
}

QLabel *napis(const char *nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

}   // namespace

TfrNsr3Dlg::TfrNsr3Dlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frNsr3Dlg"));
    stxTytul->setText(QStringLiteral(" · WPROWADŹ NUMERY SERYJNE · "));
    stxTytul->adjustSize();
    // The queue works on the same AppData values that TProdukcjaZadanie::Wykonaj hands its result
    // to. It has to exist before the timer starts, as the tick uses m_kolejka unchecked.
    m_kolejka = std::make_unique<TxfrKolejkaKodow>(AppData->Wartosci());
    // emplace keeps a caption the caller has already put into Params.
    Params->emplace(QStringLiteral("_@SECOND_BUTTON_CAPTION"), QStringLiteral("Zakończ"));
    zbudujUklad();
    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(1000);
    connect(tmr1, &QTimer::timeout, this, &TfrNsr3Dlg::tmr1Timer);
    tmr1->start();
}

// Defined here because the header only forward-declares TxfrKolejkaKodow, and unique_ptr needs the
// complete type to delete it.
TfrNsr3Dlg::~TfrNsr3Dlg() = default;

void TfrNsr3Dlg::zbudujUklad()
{
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    btZatwierdz->setVisible(false);
    w::LayoutGroup *g = lcMainGroupControls;
    edKod = new QLineEdit;
    edKod->setObjectName(QStringLiteral("edKod"));
    edKod->setMaxLength(50);
    // The filter sees Enter before the line edit does, so a scan ends in AddRecord.
    edKod->installEventFilter(this);
    Pozycja(g, QStringLiteral("Kod"), QStringLiteral("Kod kreskowy"), edKod);
    QLabel *uwaga = napis("lclUwaga", QStringLiteral("(Kod kreskowy \"0\" zamyka okno)"));
    uwaga->setAlignment(Qt::AlignCenter);
    Pozycja(g, QStringLiteral("Uwaga"), QString(), uwaga)->setCaptionVisible(false);
    g->addItem(napis("lcgHistoria", QStringLiteral("Historia")));
    // Column 0 holds the code and column 1 its message; AddRecord, UpdateKomunikat and the getters
    // rely on these positions.
    tblNsr = new QTableWidget(0, 2);
    tblNsr->setObjectName(QStringLiteral("tblNsr"));
    tblNsr->setHorizontalHeaderLabels({QStringLiteral("Numer seryjny"), QStringLiteral("Komunikat")});
    tblNsr->horizontalHeader()->setVisible(false);
    tblNsr->verticalHeader()->setVisible(false);
    tblNsr->horizontalHeader()->setStretchLastSection(true);
    tblNsr->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblNsr->setColumnWidth(0, 260);
    // The row index is also the position in the queue. Sorting would send results to the wrong
    // rows.
    tblNsr->setSortingEnabled(false);
    // The code is read back from its cell when the row's turn comes, so it must not be edited
    // after the scan.
    tblNsr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps the keyboard focus in edKod for the next scan when the table is clicked.
    tblNsr->setFocusPolicy(Qt::NoFocus);
    tblNsr->setShowGrid(true);
    Pozycja(g, QStringLiteral("Historia"), QString(), tblNsr)->setCaptionVisible(false);
    g->addItem(napis("lcgPodsumowanie", QStringLiteral("Podsumowanie")));
    auto *liczniki = new w::LayoutGroup(QStringLiteral("lcgLiczniki"), w::LayoutGroup::Horizontal);
    g->addItem(liczniki);
    lclRazem = napis("lclRazem", QStringLiteral("0"));
    Pozycja(liczniki, QStringLiteral("Razem"), QStringLiteral("Razem kodów:"), lclRazem);
    // This label is itself the error counter: zbierz reads its text back and adds one, so it must
    // hold a plain number.
    lclBledy = napis("lclBledy", QStringLiteral("0"));
    Pozycja(liczniki, QStringLiteral("Bledy"), QStringLiteral("W tym operacji zakończonych niepowodzeniem:"), lclBledy);
}

void TfrNsr3Dlg::PrzypiszKontrolki()
{
    // The empty map binds no control to a value; scanned codes reach the job through Params
    // instead.
    TvynDbControlLinks2 m;
    RejestrujKontrolki(&m);
}

void TfrNsr3Dlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    resize(calkowita(pole(Params, "_@WIDTH"), 1010), calkowita(pole(Params, "_@HEIGHT"), 755));
    edKod->setFocus();
}

bool TfrNsr3Dlg::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == edKod && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            AddRecord(edKod->text());
            edKod->clear();
            // The key is consumed, otherwise the dialog could take Enter as a press of its default
            // button.
            return true;
        }
    }
    return TxfrDialog::eventFilter(obiekt, zdarzenie);
}

void TfrNsr3Dlg::AddRecord(const QString &kod)
{
    // The row count before the insert is the index of the new last row, which keeps rows in
    // scanning order.
    const int wiersz = tblNsr->rowCount();
    tblNsr->insertRow(wiersz);
    tblNsr->setItem(wiersz, 0, new QTableWidgetItem(kod));
    // The message cell is created empty at once, because UpdateKomunikat skips a cell that has no
    // item.
    tblNsr->setItem(wiersz, 1, new QTableWidgetItem(QString()));
    tblNsr->setCurrentCell(wiersz, 0);
}

void TfrNsr3Dlg::UpdateKomunikat(int wiersz, const QString &tekst)
{
    if (QTableWidgetItem *komorka = tblNsr->item(wiersz, 1))
        komorka->setText(tekst);
}

QString TfrNsr3Dlg::GetNumerSeryjny(int wiersz) const
{
    const QTableWidgetItem *komorka = tblNsr->item(wiersz, 0);
    // A row past the end gives an empty text. uruchom depends on this, as it asks for the next row
    // before knowing whether it exists.
    return komorka ? komorka->text() : QString();
}

QString TfrNsr3Dlg::GetKomunikat(int wiersz) const
{
    const QTableWidgetItem *komorka = tblNsr->item(wiersz, 1);
    return komorka ? komorka->text() : QString();
}

int TfrNsr3Dlg::GetRecordCount() const
{
    return tblNsr->rowCount();
}

void TfrNsr3Dlg::WylogowanieAutomatyczne()
{
    if (calkowita(pole(Params, "WYLOGOWANIE_AUTOMATYCZNE"), 0) != 1)
        return;
    Wynik = 1;
    // Set before closing, so that tmr1Timer, which called zbierz, does not go on to start another
    // row.
    m_zamkniety = true;
    tmr1->stop();
    Zamknij(QDialog::Accepted);
}

void TfrNsr3Dlg::tmr1Timer()
{
    if (m_zamkniety)
        return;
    // The job started by uruchom hands over its own result within the same tick, so the earlier
    // one has to be taken first.
    zbierz();
    if (!m_zamkniety)
        uruchom();
}

void TfrNsr3Dlg::zbierz()
{
    const std::optional<TxfrKolejkaKodow::Wynik> w = m_kolejka->Zbierz();
    if (!w)
        return;
    // Code 1 shows the text the job built; for another code, such as -1921, the text comes from
    // the message table.
    UpdateKomunikat(w->wiersz, w->kod == 1 ? w->komunikat : tekstKodu(w->kod));
    lclRazem->setText(QString::number(m_kolejka->Zebrane()));
    // Only negative codes count as failures; a 0 changes the row's message but not this counter.
    if (w->kod < 0)
        lclBledy->setText(QString::number(calkowita(lclBledy->text(), 0) + 1));
    if (w->kod == 1)
        WylogowanieAutomatyczne();
}

void TfrNsr3Dlg::uruchom()
{
    // The row after the one started last: with Biezacy() at 4, row 5 is the candidate.
    const int wiersz = m_kolejka->Biezacy() + 1;
    switch (m_kolejka->Nastepny(GetRecordCount(), GetNumerSeryjny(wiersz))) {
    case TxfrKolejkaKodow::Krok::Czeka: return;
    case TxfrKolejkaKodow::Krok::Zamknij:
        // The flag and the stopped timer come before close(), so no later tick starts a row in a
        // closing dialog.
        m_zamkniety = true;
        tmr1->stop();
        AppData->Wartosci()[QStringLiteral("THREAD_ACTIVE")] = QStringLiteral("0");
        close();
        return;
    case TxfrKolejkaKodow::Krok::Uruchom: break;
    }
    // The job blocks this thread, so the text normally gets painted after the tick and stays until
    // the next one collects the result.
    UpdateKomunikat(wiersz, kPrzetwarzanie);
    (*Params)[QStringLiteral("NUMER_SERYJNY")] = GetNumerSeryjny(wiersz);
    (*Params)[QStringLiteral("ITEM")] = QString::number(wiersz);
    // Makes sure the keys exist while keeping values the caller supplied.
    for (const char *klucz : {"PRC_ID", "GPD_ID", "KMP_ID", "WSC_ID"})
        Params->try_emplace(QLatin1String(klucz), QString());
    Params->try_emplace(QStringLiteral("WYLOGOWANIE_AUTOMATYCZNE"), QStringLiteral("0"));
    // The job runs now, on this thread; its hand-over is collected by the next tick.
    TProdukcjaZadanie::Wykonaj(*Params, this);
}

// Works on its own copy of the parameters and runs two steps: the serial number is resolved to an
// order item, then that item's stage is finished. ITEM comes back unchanged with the result, so
// the dialog knows which row to update.
void TProdukcjaZadanie::Wykonaj(std::map<QString, QString> params, QWidget *owner)
{
    const int wiersz = calkowita(pole(&params, "ITEM"), 0);
    QString komunikat;
    TAppMapa identyfikacja{{QStringLiteral("NUMER_SERYJNY"), pole(&params, "NUMER_SERYJNY")}};
    const int pozycja =
        TLog::OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kIdentyfikujNsr, &identyfikacja, nullptr, 0, nullptr);
    // A failed identification is handed over as it is: an unknown number gives -1920, the stage
    // step is skipped and the row counts as an error.
    int wynik = pozycja;
    if (pozycja > 0) {
        TAppMapa etap{{QStringLiteral("PI_PRC_ID"), pole(&params, "PRC_ID")},
                      {QStringLiteral("PI_KMP_ID"), pole(&params, "KMP_ID")},
                      {QStringLiteral("GPD_ID"), pole(&params, "GPD_ID")},
                      {QStringLiteral("TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA"),
                       pole(&params, "TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA", QStringLiteral("0"))},
                      {QStringLiteral("PI_SYMULACJA"), QStringLiteral("0")},
                      {QStringLiteral("MULTI_SELECT"), QStringLiteral("1")}};
        TAppMapa rezultat;
        wynik = TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZakonczEtap, &etap, nullptr, pozycja, &rezultat);
        if (wynik >= 1) {
            // Every positive result becomes 1, the one code zbierz treats as success.
            wynik = 1;
            komunikat = QStringLiteral("Wykonana operacja: ") + pole(&rezultat, "PO_OPIS");
            const int druk = AppData ? calkowita(pole(&AppData->Stanowisko(), "DRUKUJ_AUTOMATYCZNIE"), 0) : 0;
            // Setting 2 prints when the stage has ended and 1 when the whole production has ended;
            // other values print nothing.
            if ((druk == 2 && pole(&rezultat, "EPR_ZAKONCZONY") == u"1")
                || (druk == 1 && pole(&rezultat, "PO_KONIEC_PRODUKCJI") == u"1"))
                LogEcz::DrukujNsr(calkowita(pole(&params, "WSC_ID"), 0), pozycja, owner, false);
        }
    }
    // Failures are handed over too, otherwise the row would keep its "in progress" text.
    if (AppData)
        TxfrKolejkaKodow::Przekaz(AppData->Wartosci(), wiersz, wynik, komunikat);
}

#include "moc_ufrNsr3Dlg.cpp"
