// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLwsEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uMchFormularz.h"
#include "uvynTable.h"

#include <QCheckBox>
#include <QLabel>

namespace w = vyn::widgets;

// Builds the form for a line's work time: the line, a whole number of minutes, the date with its
// time, and a tick box for correcting the readings of devices. PrzypiszKontrolki binds the first
// three to database fields. The tick box has no field of its own, so WczytajWartosci passes it on
// through Params. The line editor is read-only and has no click handler, so the line is shown but
// cannot be changed here.
TfrLwsEdc::TfrLwsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edFk_Lws_Lne = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Lws_Lne"), w::EditKind::ButtonEdit);
    edFk_Lws_Lne->setReadOnly(true);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Lws_Lne"), QStringLiteral("Linia"), edFk_Lws_Lne);
    auto *czas = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    edIlosc = mch::Edytor<w::CalcEdit>(QStringLiteral("edIlosc"), w::EditKind::Calc,
                                       [](w::EditProperties &e) { e.decimalPlaces = 0; });
    mch::Pozycja(czas, QStringLiteral("Ilosc"), QStringLiteral("Czas pracy"), edIlosc);
    // The unit is a plain label in the same horizontal group as the number, so both stand on one
    // row.
    auto *minut = new QLabel(QStringLiteral("minut"));
    minut->setObjectName(QStringLiteral("laMinut"));
    mch::Pozycja(czas, QStringLiteral("Minut"), QString(), minut)->setCaptionVisible(false);
    lcgMainControls->addItem(czas);
    mch::DataICzas(lcgMainControls, QStringLiteral("dtData"), QStringLiteral("dtCzas"), QStringLiteral("Data"), dtData,
                   dtCzas);
    ckKorekta = new QCheckBox(QStringLiteral("Przeprowadź korektę odczytów dla urządzeń"));
    ckKorekta->setObjectName(QStringLiteral("ckKorekta"));
    // Ticked for new and edited entries alike; the user has to untick it to save without the
    // correction.
    ckKorekta->setChecked(true);
    mch::Pozycja(lcgMainControls, QStringLiteral("Korekta"), QStringLiteral("Korekta"), ckKorekta);
    mch::UstawTytul(
        this, edycja ? QStringLiteral(" · EDYCJA WPISU LICZNIKA · ") : QStringLiteral(" · NOWY WPIS DO LICZNIKA· "));
}

void TfrLwsEdc::PrzypiszKontrolki()
{
    auto *linia = new TvynEditId2(edFk_Lws_Lne, QStringLiteral("0"));
    // Shows the line by its KOD; without AppIF no view is set and the fields are registered all
    // the same.
    if (AppIF)
        linia->SetView(AppIF->Tables.Val(IDX("MI_LNE")), QStringLiteral("KOD"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_LWS_LNE")] = {linia, QStringLiteral("Linia"), 10, false};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(edIlosc, QStringLiteral("0"), 0), QStringLiteral("Czas pracy"), 18,
                                  true};
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, dtCzas, QStringLiteral("_@NULL"), mch::CzasSerwera()),
                                 QStringLiteral("Data"), 0, true};
    RejestrujKontrolki(&m);
}

void TfrLwsEdc::BeforeShow()
{
    edIlosc->setFocus();
}

void TfrLwsEdc::WczytajWartosci(TMapa *wartosci)
{
    // Written before the base call, so the choice is already in Params while the base collects the
    // values. With no Params the choice is not passed on.
    if (Params)
        (*Params)[QStringLiteral("KOREKTA_ODCZYTOW_URZADZEN")] =
            ckKorekta->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    TxfrEdycja::WczytajWartosci(wartosci);
    // An empty work time stays empty for the validation instead of reading as 0.
    if (wartosci && edIlosc->text().trimmed().isEmpty())
        (*wartosci)[QStringLiteral("ILOSC")] = QString();
}

#include "moc_ufrLwsEdc.cpp"
