// Kinds of amount that GameManager::DoConsume tells apart.
#pragma once

enum class CurrencyType { Gold = 0, Diamon = 1, Score = 2 };
