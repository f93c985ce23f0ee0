#pragma once

// The two vehicle carousels and the screens their select leads to: "Garage" (the four buses,
// VehicleSelection) goes on to "Mainmenu", from where "CarPark" (four cars,
// VehicleSelection1) goes on to "Levelmenu". The garage is reached from the showroom.
namespace showroom {

void RegisterCarouselScenes();

}  // namespace showroom
