// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFrameController.h"

#include "Convert.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <exception>
#include <memory>

namespace {

const QString kNazwaKontrolera = QStringLiteral("FRG:FRAME_CONTROLLER_NAME");
const QString kIndeks = QStringLiteral("FCN:MAIN_INDEX");
const QString kWlasciciel = QStringLiteral("FCR:FRAME_OWNER");
const QString kUtworzona = QStringLiteral("FCR:_CREATED_FRAME");

}   // namespace

// --- TvynFrameController ---

TvynFrameController::TvynFrameController() = default;

TvynFrameController::~TvynFrameController() = default;

bool TvynFrameController::NewFrame(TvynParametry *)
{
    return false;
}

bool TvynFrameController::Activate(const QString &)
{
    return false;
}

bool TvynFrameController::Activate()
{
    return false;
}

bool TvynFrameController::ActivateAll()
{
    return false;
}

bool TvynFrameController::Deactivate(const QString &)
{
    return false;
}

bool TvynFrameController::Deactivate()
{
    return false;
}

bool TvynFrameController::DeactivateAll()
{
    return false;
}

// --- FRAME_REGISTER ---

TvynFCn_FrameRegister::TvynFCn_FrameRegister() : TvynAction(QStringLiteral("FRAME_REGISTER"))
{}

QVariant TvynFCn_FrameRegister::Action(TvynParametry *params)
{
    TvynInterface *rejestr = getIF();
    const QString nazwa = vyn::rtl::VarToStr(params->Val(kNazwaKontrolera));
    if (!rejestr || !rejestr->FrameControllers.Exs(nazwa))
        return 0;
    TvynFrameController *kontroler = rejestr->FrameControllers.Val();
    if (!kontroler)
        return 0;
    const QString klucz = vyn::rtl::VarToStr(params->Val(kIndeks));
    if (kontroler->Exs(klucz)) {
        kontroler->Activate(klucz);
        return 1;
    }
    return kontroler->NewFrame(params) ? 1 : 0;
}

// --- frame creators ---

TvynFrameCreatorBase::TvynFrameCreatorBase() : TvynAction(QStringLiteral("FRAME_CREATOR"))
{}

QVariant TvynFrameCreatorBase::Action(TvynParametry *params)
{
    TvynMap<QString> tekst;
    for (params->Pos = params->begin(); params->Pos != params->end(); ++params->Pos)
        if (!vyn::rtl::VarIsNull(params->Val()))
            tekst.Ins(params->Key(), vyn::rtl::VarToStr(params->Val()));
    const TvynMap<QObject *> obiekty = params->Obiekty;
    QWidget *wlasciciel = qobject_cast<QWidget *>(params->Obiekty.Val(kWlasciciel));

    QString blad;
    try {
        std::unique_ptr<TvynFrame> ramka(utworz(tekst, obiekty, wlasciciel));
        ramka->Inicjalizuj();
        if (params->Obiekty.Ins(kUtworzona, ramka.get()) || ramka->parent())
            ramka.release();
        return 1;
    } catch (const std::exception &e) {
        blad = QString::fromUtf8(e.what());
    } catch (...) {
        blad = QStringLiteral("nieznany wyjątek");
    }
    if (TvynInterface *rejestr = getIF())
        rejestr->Log->Error(QStringLiteral("[FRAME_CREATOR] ") + getNazwa() + QStringLiteral(": nie utworzono ramki: ")
                            + blad);
    return 0;
}
