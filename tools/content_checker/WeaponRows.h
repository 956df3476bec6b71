// The weapon rows' volley numbers that the game cannot fire: an even shot-port count
// fires nothing while several ports are allowed. Prints one line per refused row.
#pragma once

// The number of refused rows.
int CheckWeaponRows();
