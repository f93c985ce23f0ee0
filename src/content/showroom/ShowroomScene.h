#pragma once

// The bus showroom and shop, "BusSelection".
namespace showroom {

// Prices of buses 2, 3 and 4. Two watched videos buy the cheapest.
inline constexpr int kBusPrices[] = {1000, 1500, 2500};

void RegisterBusSelection();

}  // namespace showroom
