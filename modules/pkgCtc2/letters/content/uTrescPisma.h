// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rich-text content of a letter record (an item, a position, a letter): the editor frame a
// form shows it in, its load from the record's newest attachment row and its save into that row
// (the first save creates header and row); and the picker button of a letter dictionary.

#include "uvynSql.h"

class QByteArray;
#include <QStringList>
class QWidget;
class TfmRtfEditor;
class TvynEditId2;

namespace vyn::widgets {
class LayoutGroup;
}

namespace tresc_pisma {

// The editor frame with its variables panel and variable button, a child of the form, placed as
// item "lciRtf" filling the group.
TfmRtfEditor *UtworzEdytor(QWidget *forma, vyn::widgets::LayoutGroup *grupa);
// The record's current content into the editor; none leaves it empty. 1 when there was content.
int Wczytaj(TfmRtfEditor &edytor, int idRekordu, int mi);
// The editor's document as the record's current content: the newest row's bytes replaced, else a
// first row made. The attachment row's key, 0 on failure.
int Zapisz(TfmRtfEditor &edytor, int idRekordu, int mi);
// The stored document appended after the editor's last block.
void Dopisz(TfmRtfEditor &edytor, const QByteArray &dokument);
// The letter's variable rows, oldest first.
TvynRecordSet ZmiennePisma(int pismo);
// A row with an empty value for every name without a row of the letter (one per name): the rows
// made.
int UzupelnijZmienne(const QStringList &nazwy, int pismo);
// The list window of the identifier chosen from ("_@NO_DETAILS"), the chosen key into the picker.
void WybierzDoPola(TvynEditId2 *pole, int identyfikator, QWidget *owner);

}   // namespace tresc_pisma
