/*
 * Process exit statuses returned by main and the commands: kodSukcesu 0, kodBledu 1, kodUzycia 2.
 */
#pragma once

constexpr int kodSukcesu = 0;
constexpr int kodBledu = 1;
constexpr int kodUzycia = 2;
