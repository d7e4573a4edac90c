// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTrescPisma.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynTable.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "ufmRtfEditor.h"

#include <QBuffer>
#include <QSet>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

namespace tresc_pisma {

// Moves rich text between the editor and a record's attachments, and keeps the variable rows of a
// letter. Wczytaj and Zapisz pass the document through a memory buffer; the record's key and the
// number mi together name the attachment, so both must get the same pair to meet the same content.
// UzupelnijZmienne relies on ZmiennePisma to learn which names already have rows. UtworzEdytor
// makes the frame that the other functions work on.
TfmRtfEditor *UtworzEdytor(QWidget *forma, vyn::widgets::LayoutGroup *grupa)
{
    auto *edytor = new TfmRtfEditor(forma);
    edytor->setObjectName(QStringLiteral("fmRtfEditor"));
    edytor->paZmienne->setVisible(true);
    edytor->tbZmienna->setVisible(true);
    vyn::views::Pozycja(grupa, QStringLiteral("Rtf"), QString(), edytor);
    edytor->show();
    return edytor;
}

int Wczytaj(TfmRtfEditor &edytor, int idRekordu, int mi)
{
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    // Without stored content the editor keeps the document it had.
    if (AppLog::GetDataStream(&bufor, idRekordu, mi) <= 0)
        return 0;
    edytor.SetDocStream(&bufor);
    return 1;
}

int Zapisz(TfmRtfEditor &edytor, int idRekordu, int mi)
{
    QBuffer bufor;
    bufor.open(QIODevice::ReadWrite);
    edytor.GetDocStream(&bufor);
    return AppLog::ZapiszZalacznik(
        AppLog::NajnowszyZalacznik(idRekordu, mi),
        {{QStringLiteral("ID_REKORDU"), QString::number(idRekordu)}, {QStringLiteral("MI"), QString::number(mi)}},
        &bufor);
}

void Dopisz(TfmRtfEditor &edytor, const QByteArray &dokument)
{
    QTextDocument *dok = edytor.RichViewEdit1->document();
    QTextCursor kursor(dok);
    kursor.movePosition(QTextCursor::End);
    // An empty document already has one block, so a new one is started just when there is content
    // before it; otherwise the result would open with a blank paragraph.
    if (!dok->isEmpty())
        kursor.insertBlock();
    kursor.insertFragment(QTextDocumentFragment::fromHtml(QString::fromUtf8(dokument)));
}

TvynRecordSet ZmiennePisma(int pismo)
{
    TvynRecordSet wiersze;
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(IDX("MI_PZM")) : nullptr;
    if (!tabela)
        return wiersze;
    const TvynConditions warunki{
        {QStringLiteral("FK_PZM_PSM"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(pismo), QString(), false, false)}};
    tabela->SelectRecordSet(&wiersze, tabela->MakeWhere(&warunki, QString()), QStringLiteral("ID"), true);
    return wiersze;
}

int UzupelnijZmienne(const QStringList &nazwy, int pismo)
{
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_PZM")) : nullptr;
    if (!log)
        return 0;
    const QString nazwa = QStringLiteral("NAZWA");
    QSet<QString> sa;
    for (const TvynRecord &w : ZmiennePisma(pismo))
        sa.insert(AppLog::vynValue(&w, nazwa));
    int nowe = 0;
    for (const QString &n : nazwy) {
        if (sa.contains(n))
            continue;
        // Marked before the save, so a name given twice is tried once. With B stored and A, B, A
        // asked for, one row is made for A and the result is 1.
        sa.insert(n);
        TAppMapa w{
            {nazwa, n}, {QStringLiteral("WARTOSC"), QString()}, {QStringLiteral("FK_PZM_PSM"), QString::number(pismo)}};
        QString pole;
        // A failed save is left out of the count and the loop goes on with the next name.
        if (log->Zapisz(false, QStringLiteral("0"), pole, &w, false, false) > 0)
            ++nowe;
    }
    return nowe;
}

void WybierzDoPola(TvynEditId2 *pole, int identyfikator, QWidget *owner)
{
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int id = vyn::views::Wybierz(identyfikator, params, owner);
    if (id > 0 && pole)
        pole->ChangeId(id);
}

}   // namespace tresc_pisma
