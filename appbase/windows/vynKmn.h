// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kinds of the program's own message window and the answers it gives.

namespace vynKmn {

enum KmnTyp : int {
    kmnBlad = 0,          // error: OK
    kmnInformacja = 1,    // information: OK
    kmnZapytanie = 2,     // question: Tak / Nie
    kmnOstrzezenie = 3,   // warning: Tak / Nie
};

// Answers of TAppInterface::Kom and TfrKmn.
constexpr int odpTak = 0;
constexpr int odpNie = 1;
constexpr int odpOk = 3;

// The answer a message gets when nobody chooses (its countdown runs out): "Nie" for the kinds
// that ask, "OK" for the others.
constexpr int BezpiecznaOdpowiedz(KmnTyp typ)
{
    return typ == kmnZapytanie || typ == kmnOstrzezenie ? odpNie : odpOk;
}

}   // namespace vynKmn
