#pragma once
// The window system's close requests for the main window while a modal form
// is open. Qt drops them, as it drops all input to windows a modal form
// blocks, so the game's close box did nothing until the pop-up was answered;
// here the request reaches the main form, whose closing ends the program.

// Starts passing the requests on; once per program, after the application
// object exists. Does nothing on window systems without such requests.
void PassCloseRequestsToTheMainForm();
