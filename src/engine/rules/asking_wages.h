#pragma once
// What a person asks to be paid, and the computer-run companies' hiring
// from the job market and from the player's staff.

#include <cstdint>
#include <string>

struct TWorld;

// The monthly wage the person asks, from rank, skills, flair, leadership,
// publishing experience and profession.
int32_t ComputeAskingWage(TWorld& world, int32_t employee);

// The sentence about the task the employee's team works on.
void EmployeeTaskText(const TWorld& world, int32_t employee, std::string& text);

// Each company with room on its staff tries to hire people; an offer to
// one of the player's people is put to the player. peopleRows is the row
// count of the database's people grid; the first form reads the program's
// database.
void AILookingForEmployees(TWorld& world);
void AILookingForEmployees(TWorld& world, int32_t peopleRows);
