/*
 * Declares low(), defined as one less than what high() returns.
 */
#pragma once

int low();
